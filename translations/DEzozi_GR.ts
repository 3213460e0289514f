<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="pl">
<context>
    <name>TFORM1</name>
    <message>
        <source>Pokaż hasło</source>
        <comment>MBB_SEE.Hint</comment>
        <translation>Εμφάνιση κωδικού</translation>
    </message>
    <message>
        <source>NC1</source>
        <comment>AS_o1.Caption</comment>
        <translation>NC1</translation>
    </message>
    <message>
        <source>NC2</source>
        <comment>AS_o2.Caption</comment>
        <translation>NC2</translation>
    </message>
    <message>
        <source>NC3</source>
        <comment>AS_o3.Caption</comment>
        <translation>NC3</translation>
    </message>
    <message>
        <source>NC4</source>
        <comment>AS_o4.Caption</comment>
        <translation>NC4</translation>
    </message>
    <message>
        <source>Testy</source>
        <comment>MyPanel_testy.Caption</comment>
        <translation>Δοκιμές</translation>
    </message>
    <message>
        <source>FormLogi.Show</source>
        <comment>Button1.Caption</comment>
        <translation>FormLogi.Show</translation>
    </message>
    <message>
        <source>SetCmd2tl</source>
        <comment>Button2.Caption</comment>
        <translation>SetCmd2tl</translation>
    </message>
    <message>
        <source>_m_rdplt</source>
        <comment>Button3.Caption</comment>
        <translation>_m_rdplt</translation>
    </message>
    <message>
        <source>_m_wrdef</source>
        <comment>Button4.Caption</comment>
        <translation>_m_wrdef</translation>
    </message>
    <message>
        <source>newplt</source>
        <comment>Button5.Caption</comment>
        <translation>newplt</translation>
    </message>
    <message>
        <source>break</source>
        <comment>Button6.Caption</comment>
        <translation>break</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>EditSR.TextHint</comment>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Port szeregowy tylko dla tego uruchomienia.</source>
        <comment>CommandLine.port</comment>
        <translation>Σειριακή θύρα μόνο για αυτή την εκτέλεση.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <comment>CommandLine.portValue</comment>
        <translation>ΟΝΟΜΑ</translation>
    </message>
    <message>
        <source>Widoki serwisowe (tylko jako pierwszy argument).</source>
        <comment>CommandLine.serw</comment>
        <translation>Προβολές σέρβις (μόνο ως πρώτο όρισμα).</translation>
    </message>
</context>
<context>
    <name>TFORMBACKUPS</name>
    <message>
        <source>Data</source>
        <comment>TV_backups.Columns0</comment>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>TV_backups.Columns1</comment>
        <translation>Ελεγκτής</translation>
    </message>
</context>
<context>
    <name>TFORMCHANGES</name>
    <message>
        <source>Zmiana</source>
        <comment>TV_changes.Columns0</comment>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Pilot / ustawienie</source>
        <comment>TV_changes.Columns1</comment>
        <translation>Τηλεχειριστήριο / ρύθμιση</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <comment>TV_changes.Columns2</comment>
        <translation>Λεπτομέρειες</translation>
    </message>
</context>
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Nie znaleziono plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Δεν βρέθηκαν αρχεία γλώσσας.</translation>
    </message>
</context>
<context>
    <name>TFORMLOGI</name>
    <message>
        <source>Logi</source>
        <comment>FormLogi.Caption</comment>
        <translation>Αρχεία καταγραφής</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log.Caption</comment>
        <translation>καταγραφή</translation>
    </message>
    <message>
        <source>ExtractDFMcaptions</source>
        <comment>Button1.Caption</comment>
        <translation>ExtractDFMcaptions</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log1.Caption</comment>
        <translation>καταγραφή</translation>
    </message>
</context>
<context>
    <name>Teksty</name>
    <message>
        <source>Nie zapisano danych na dysk.</source>
        <comment>64768</comment>
        <translation>Τα δεδομένα δεν αποθηκεύτηκαν στον δίσκο.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <comment>64769</comment>
        <translation>Κλείσιμο προγράμματος</translation>
    </message>
    <message>
        <source>Zapisz na dysk</source>
        <comment>64770</comment>
        <translation>Αποθήκευση στον δίσκο</translation>
    </message>
    <message>
        <source>Import pilotów</source>
        <comment>64771</comment>
        <translation>Εισαγωγή τηλεχειριστηρίων</translation>
    </message>
    <message>
        <source>Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.</source>
        <comment>64784</comment>
        <translation>Πρόγραμμα διαμόρφωσης των ασύρματων ελεγκτών ZV-1, ZV-2, ZV-4.</translation>
    </message>
    <message>
        <source>Pilot o tym numerze seryjnym już zarejestrowany na pozycji </source>
        <comment>64785</comment>
        <translation>Τηλεχειριστήριο με αυτόν τον σειριακό αριθμό είναι ήδη καταχωρισμένο στη θέση </translation>
    </message>
    <message>
        <source>Dane modułu</source>
        <comment>64786</comment>
        <translation>Δεδομένα ελεγκτή</translation>
    </message>
    <message>
        <source>W module ustawiono hasło komunikacji</source>
        <comment>64787</comment>
        <translation>Στον ελεγκτή έχει οριστεί κωδικός επικοινωνίας</translation>
    </message>
    <message>
        <source>Aby uzyskać połączenie wpisz to hasło</source>
        <comment>64788</comment>
        <translation>Για σύνδεση πληκτρολογήστε αυτόν τον κωδικό</translation>
    </message>
    <message>
        <source>impulsowy</source>
        <comment>64789</comment>
        <translation>παλμικός</translation>
    </message>
    <message>
        <source>monostabilny</source>
        <comment>64790</comment>
        <translation>μονοσταθής</translation>
    </message>
    <message>
        <source>bistabilny</source>
        <comment>64791</comment>
        <translation>δισταθής</translation>
    </message>
    <message>
        <source>typ</source>
        <comment>64792</comment>
        <translation>τύπος</translation>
    </message>
    <message>
        <source>Dane pilota wczytano.</source>
        <comment>64793</comment>
        <translation>Τα δεδομένα του τηλεχειριστηρίου διαβάστηκαν.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowego pilota.</source>
        <comment>64794</comment>
        <translation>Δεν υπάρχει χώρος για νέο τηλεχειριστήριο.</translation>
    </message>
    <message>
        <source>Stan</source>
        <comment>64795</comment>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Wyjścia sterowane pilotem</source>
        <comment>64796</comment>
        <translation>Έξοδοι ελεγχόμενες από τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Domyślna konfiguracja</source>
        <comment>64797</comment>
        <translation>Προεπιλεγμένη διαμόρφωση</translation>
    </message>
    <message>
        <source>Zamykanie programu</source>
        <comment>64798</comment>
        <translation>Τερματισμός προγράμματος</translation>
    </message>
    <message>
        <source>Nie zapisano zmian w danych do modułu.</source>
        <comment>64799</comment>
        <translation>Οι αλλαγές δεδομένων δεν γράφτηκαν στον ελεγκτή.</translation>
    </message>
    <message>
        <source>Blokada programowania z przycisków sterownika</source>
        <comment>64800</comment>
        <translation>Φραγή προγραμματισμού από τα πλήκτρα του ελεγκτή</translation>
    </message>
    <message>
        <source>Wejście AL</source>
        <comment>64801</comment>
        <translation>Είσοδος AL</translation>
    </message>
    <message>
        <source>Wejście AR</source>
        <comment>64802</comment>
        <translation>Είσοδος AR</translation>
    </message>
    <message>
        <source>Wyjście LV</source>
        <comment>64803</comment>
        <translation>Έξοδος LV</translation>
    </message>
    <message>
        <source>Odbiór</source>
        <comment>64804</comment>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Ostatnio odebrany pilot</source>
        <comment>64805</comment>
        <translation>Τελευταίο ληφθέν τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <comment>64806</comment>
        <translation>ΓΛΩΣΣΑ</translation>
    </message>
    <message>
        <source>Zapis do modułu</source>
        <comment>64807</comment>
        <translation>Εγγραφή στον ελεγκτή</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <comment>64808</comment>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Pilot</source>
        <comment>64809</comment>
        <translation>Τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Usuń pilot</source>
        <comment>64810</comment>
        <translation>Αφαίρεση τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w module?</source>
        <comment>64811</comment>
        <translation>Διαγραφή όλων των τηλεχειριστηρίων του ελεγκτή;</translation>
    </message>
    <message>
        <source>Zapisać dane wszystkich pilotów?</source>
        <comment>64812</comment>
        <translation>Εγγραφή δεδομένων όλων των τηλεχειριστηρίων;</translation>
    </message>
    <message>
        <source>Wprowadzono błędne hasło.</source>
        <comment>64813</comment>
        <translation>Εισαγάγατε λάθος κωδικό.</translation>
    </message>
    <message>
        <source>Bat.</source>
        <comment>64814</comment>
        <translation>Μπατ.</translation>
    </message>
    <message>
        <source>Wzór</source>
        <comment>64815</comment>
        <translation>Πρότυπο</translation>
    </message>
    <message>
        <source>Restartuj</source>
        <comment>64816</comment>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Γλώσσα προγράμματος</translation>
    </message>
    <message>
        <source>Katalog danych</source>
        <comment>64818</comment>
        <translation>Φάκελος δεδομένων</translation>
    </message>
    <message>
        <source>domyślny</source>
        <comment>64819</comment>
        <translation>προεπιλογή</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>GR</translation>
    </message>
    <message>
        <source>Rozł. bateria</source>
        <comment>64821</comment>
        <translation>Χαμηλή μπαταρία</translation>
    </message>
    <message>
        <source>Pobierz dane</source>
        <comment>64822</comment>
        <translation>Λήψη δεδομένων</translation>
    </message>
    <message>
        <source>Wyślij dane</source>
        <comment>64823</comment>
        <translation>Αποστολή δεδομένων</translation>
    </message>
    <message>
        <source>Połącz/rozłącz</source>
        <comment>64824</comment>
        <translation>Σύνδεση/αποσύνδεση</translation>
    </message>
    <message>
        <source>Lp.</source>
        <comment>64825</comment>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Wyjście 1</source>
        <comment>64826</comment>
        <translation>Έξοδος 1</translation>
    </message>
    <message>
        <source>Lista pilotów</source>
        <comment>64827</comment>
        <translation>Λίστα τηλεχειριστηρίων</translation>
    </message>
    <message>
        <source>Hasło komunikacji</source>
        <comment>64828</comment>
        <translation>Κωδικός επικοινωνίας</translation>
    </message>
    <message>
        <source>Wyjście 2</source>
        <comment>64829</comment>
        <translation>Έξοδος 2</translation>
    </message>
    <message>
        <source>Wyjście 3</source>
        <comment>64830</comment>
        <translation>Έξοδος 3</translation>
    </message>
    <message>
        <source>Wyjście 4</source>
        <comment>64831</comment>
        <translation>Έξοδος 4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <comment>64832</comment>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja.</source>
        <comment>64833</comment>
        <translation>Μη υποστηριζόμενη έκδοση.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>64834</comment>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>poz.</source>
        <comment>64835</comment>
        <translation>θέση</translation>
    </message>
    <message>
        <source>Połączono z</source>
        <comment>64836</comment>
        <translation>Συνδέθηκε με</translation>
    </message>
    <message>
        <source>POŁĄCZENIE</source>
        <comment>64837</comment>
        <translation>ΣΥΝΔΕΣΗ</translation>
    </message>
    <message>
        <source>Zrezygnuj</source>
        <comment>64838</comment>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Wpisz hasło jeszcze raz</source>
        <comment>64839</comment>
        <translation>Πληκτρολογήστε ξανά τον κωδικό</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu do programu</source>
        <comment>64840</comment>
        <translation>Πληκτρολογήστε τον κωδικό πρόσβασης στο πρόγραμμα</translation>
    </message>
    <message>
        <source>Hasło dostępu do programu</source>
        <comment>64841</comment>
        <translation>Κωδικός πρόσβασης στο πρόγραμμα</translation>
    </message>
    <message>
        <source>Klucz szyfrowania plików</source>
        <comment>64842</comment>
        <translation>Κλειδί κρυπτογράφησης αρχείων</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <comment>64843</comment>
        <translation>ΕΙΣΑΓΩΓΗ</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <comment>64844</comment>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Zaktualizuj program DE zozi.</source>
        <comment>64845</comment>
        <translation>Ενημερώστε το πρόγραμμα DE zozi.</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <comment>64846</comment>
        <translation>Αλλαγή γλώσσας εφαρμογής</translation>
    </message>
    <message>
        <source>Aby wprowadzić zmiany należy ponownie uruchomić aplikację</source>
        <comment>64847</comment>
        <translation>Για να εφαρμοστούν οι αλλαγές, επανεκκινήστε την εφαρμογή</translation>
    </message>
    <message>
        <source>O programie</source>
        <comment>64848</comment>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <comment>64849</comment>
        <translation>Θύρα RS-232</translation>
    </message>
    <message>
        <source>Następny</source>
        <comment>64850</comment>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <comment>64851</comment>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <comment>64852</comment>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>64853</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>sek</source>
        <comment>64854</comment>
        <translation>δευτ.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć pliku.</source>
        <comment>64855</comment>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <comment>64856</comment>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Wersja</source>
        <comment>64857</comment>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>nr seryjny</source>
        <comment>64858</comment>
        <translation>σειριακός αρ.</translation>
    </message>
    <message>
        <source>Dodawanie pilotów</source>
        <comment>64859</comment>
        <translation>Εκμάθηση τηλεχειριστηρίων</translation>
    </message>
    <message>
        <source>Pilot już wczytany</source>
        <comment>64860</comment>
        <translation>Το τηλεχειριστήριο είναι ήδη καταχωρισμένο</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk lub wpisz nr seryjny pilota</source>
        <comment>64861</comment>
        <translation>Πατήστε οποιοδήποτε πλήκτρο ή πληκτρολογήστε τον σειριακό αρ. του τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk pilota</source>
        <comment>64862</comment>
        <translation>Πατήστε οποιοδήποτε πλήκτρο του τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>64863</comment>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <comment>64874</comment>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <comment>64875</comment>
        <translation>Χρόνος λειτουργίας</translation>
    </message>
    <message>
        <source>nowy</source>
        <comment>64876</comment>
        <translation>νέο</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <comment>64877</comment>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <comment>64878</comment>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <comment>64879</comment>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku.</source>
        <comment>64880</comment>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου.</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów nie został ukończony.</source>
        <comment>64881</comment>
        <translation>Η ανάγνωση της λίστας τηλεχειριστηρίων δεν ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja sterownika: program nie otworzyłby tego pliku. Nie zapisano.</source>
        <comment>64882</comment>
        <translation>Μη υποστηριζόμενη έκδοση ελεγκτή: το πρόγραμμα δεν θα άνοιγε αυτό το αρχείο. Δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program.</source>
        <comment>64883</comment>
        <translation>Η θύρα χρησιμοποιείται από άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Nie ma takiego portu.</source>
        <comment>64884</comment>
        <translation>Δεν υπάρχει τέτοια θύρα.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Δεν υπάρχουν δικαιώματα για τη θύρα (απαιτείται η ομάδα %s).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu.</source>
        <comment>64886</comment>
        <translation>Δεν υπάρχουν δικαιώματα για τη θύρα.</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <comment>64890</comment>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>64891</comment>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Plik projektu</source>
        <comment>64892</comment>
        <translation>Αρχείο έργου</translation>
    </message>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>Πλ. %d</translation>
    </message>
    <message>
        <source>Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.</source>
        <comment>64894</comment>
        <translation>Δεν ήταν δυνατή η αποθήκευση αντιγράφου ασφαλείας. Τα δεδομένα δεν στάλθηκαν.</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <comment>64895</comment>
        <translation>Αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>Zmiany w module</source>
        <comment>64896</comment>
        <translation>Αλλαγές στον ελεγκτή</translation>
    </message>
    <message>
        <source>Brak zmian. Nic nie zostało wysłane.</source>
        <comment>64901</comment>
        <translation>Καμία αλλαγή. Δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <comment>64902</comment>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <comment>64903</comment>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <comment>64904</comment>
        <translation>Εξαγωγή CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <comment>64905</comment>
        <translation>Εισαγωγή CSV</translation>
    </message>
    <message>
        <source>Port %s jest niedostępny, użyto tego samego adaptera na %s.</source>
        <comment>64906</comment>
        <translation>Η θύρα %s δεν είναι διαθέσιμη, χρησιμοποιήθηκε ο ίδιος προσαρμογέας στη %s.</translation>
    </message>
    <message>
        <source>Odczyt listy przed zapisem</source>
        <comment>64907</comment>
        <translation>Ανάγνωση λίστας πριν από την εγγραφή</translation>
    </message>
    <message>
        <source>Pokazuj zmiany przed zapisem</source>
        <comment>64908</comment>
        <translation>Εμφάνιση αλλαγών πριν από την εγγραφή</translation>
    </message>
    <message>
        <source>Wszystkie moduły</source>
        <comment>64909</comment>
        <translation>Όλοι οι ελεγκτές</translation>
    </message>
    <message>
        <source>dodany</source>
        <comment>64910</comment>
        <translation>προστέθηκε</translation>
    </message>
    <message>
        <source>usunięty</source>
        <comment>64911</comment>
        <translation>αφαιρέθηκε</translation>
    </message>
    <message>
        <source>zmieniony</source>
        <comment>64912</comment>
        <translation>άλλαξε</translation>
    </message>
    <message>
        <source>Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym kluczem:</source>
        <comment>64913</comment>
        <translation>Δεν ήταν δυνατή η κρυπτογράφηση αυτών των αρχείων με το νέο κλειδί· ανοίγουν μόνο με το παλιό κλειδί:</translation>
    </message>
    <message>
        <source>Zmiana klucza plików</source>
        <comment>64914</comment>
        <translation>Αλλαγή κλειδιού αρχείων</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <comment>64920</comment>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <source>Piloty</source>
        <comment>64921</comment>
        <translation>Τηλεχειριστήρια</translation>
    </message>
    <message>
        <source>(nie można odczytać)</source>
        <comment>64922</comment>
        <translation>(δεν είναι δυνατή η ανάγνωση)</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony albo zapisany innym kluczem pliku.</source>
        <comment>64940</comment>
        <translation>Το αρχείο είναι κατεστραμμένο ή αποθηκεύτηκε με άλλο κλειδί αρχείων.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.</source>
        <comment>64941</comment>
        <translation>Το αρχείο έργου είναι κατεστραμμένο. Τηλεχειριστήρια που διαβάστηκαν: %d από %d.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.</source>
        <comment>64942</comment>
        <translation>Το αρχείο έργου είναι κατεστραμμένο και δεν αναφέρει τον αριθμό των τηλεχειριστηρίων. Τηλεχειριστήρια που διαβάστηκαν: %d.</translation>
    </message>
    <message>
        <source>Zapis zastąpi całą listę w module: piloty, których brak na tej liście, zostaną z modułu usunięte. Wysłać mimo to?</source>
        <comment>64943</comment>
        <translation>Η εγγραφή αντικαθιστά ολόκληρη τη λίστα στον ελεγκτή: τα τηλεχειριστήρια που λείπουν από αυτή τη λίστα θα διαγραφούν από τον ελεγκτή. Αποστολή παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>przesunięte</source>
        <comment>64944</comment>
        <translation>μετακινήθηκαν</translation>
    </message>
    <message>
        <source>Plik językowy %s jest uszkodzony. Program używa tekstów polskich; wybierz inny język lub zainstaluj program ponownie.</source>
        <comment>64950</comment>
        <translation>Το αρχείο γλώσσας %s είναι κατεστραμμένο. Το πρόγραμμα χρησιμοποιεί πολωνικά κείμενα· επιλέξτε άλλη γλώσσα ή εγκαταστήστε ξανά το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Plik językowy jest uszkodzony.</source>
        <comment>64951</comment>
        <translation>Το αρχείο γλώσσας είναι κατεστραμμένο.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano z pliku %n pilotów.</source>
        <comment>64772</comment>
        <translation>
            <numerusform>Διαβάστηκε %n τηλεχειριστήριο από το αρχείο.</numerusform>
            <numerusform>Διαβάστηκαν %n τηλεχειριστήρια από το αρχείο.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>Προστέθηκε %n νέο τηλεχειριστήριο.</numerusform>
            <numerusform>Προστέθηκαν %n νέα τηλεχειριστήρια.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dodanych pilotów</source>
        <comment>64897</comment>
        <translation>
            <numerusform>%n τηλεχειριστήριο προστέθηκε</numerusform>
            <numerusform>%n τηλεχειριστήρια προστέθηκαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n usuniętych pilotów</source>
        <comment>64898</comment>
        <translation>
            <numerusform>%n τηλεχειριστήριο αφαιρέθηκε</numerusform>
            <numerusform>%n τηλεχειριστήρια αφαιρέθηκαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych pilotów</source>
        <comment>64899</comment>
        <translation>
            <numerusform>%n τηλεχειριστήριο άλλαξε</numerusform>
            <numerusform>%n τηλεχειριστήρια άλλαξαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych ustawień</source>
        <comment>64900</comment>
        <translation>
            <numerusform>%n ρύθμιση άλλαξε</numerusform>
            <numerusform>%n ρυθμίσεις άλλαξαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…oraz %n innych plików</source>
        <comment>64915</comment>
        <translation>
            <numerusform>…και %n ακόμη αρχείο</numerusform>
            <numerusform>…και %n ακόμη αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n przesuniętych pilotów</source>
        <comment>64945</comment>
        <translation>
            <numerusform>%n τηλεχειριστήριο μετακινήθηκε</numerusform>
            <numerusform>%n τηλεχειριστήρια μετακινήθηκαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w górę listy</source>
        <comment>64946</comment>
        <translation>
            <numerusform>%n τηλεχειριστήριο μετακινήθηκε %d θέσ. πιο πάνω στη λίστα</numerusform>
            <numerusform>%n τηλεχειριστήρια μετακινήθηκαν %d θέσ. πιο πάνω στη λίστα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w dół listy</source>
        <comment>64947</comment>
        <translation>
            <numerusform>%n τηλεχειριστήριο μετακινήθηκε %d θέσ. πιο κάτω στη λίστα</numerusform>
            <numerusform>%n τηλεχειριστήρια μετακινήθηκαν %d θέσ. πιο κάτω στη λίστα</numerusform>
        </translation>
    </message>
    <message>
        <source>Czas działania wyjścia %d</source>
        <comment>64968</comment>
        <translation>Χρόνος λειτουργίας εξόδου %d</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją ponownie.</source>
        <comment>64927</comment>
        <translation>Η λίστα τηλεχειριστηρίων είναι ελλιπής: η ανάγνωσή της από τον ελεγκτή διακόπηκε. Διαβάστε την ξανά.</translation>
    </message>
    <message>
        <source>lista pilotów niepełna</source>
        <comment>64928</comment>
        <translation>ελλιπής λίστα τηλεχειριστηρίων</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna, bo jej odczyt z modułu został przerwany. Piloty, których na niej brak, zostaną skasowane w module. Wysłać ją mimo to?</source>
        <comment>64929</comment>
        <translation>Η λίστα τηλεχειριστηρίων είναι ελλιπής, επειδή η ανάγνωσή της από τον ελεγκτή διακόπηκε. Τα τηλεχειριστήρια που λείπουν από αυτήν θα αφαιρεθούν από τον ελεγκτή. Αποστολή παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Zapis listy pilotów został przerwany. Moduł może teraz przechowywać część nowej i część poprzedniej listy. Odczytaj listę z modułu albo wyślij dane ponownie.</source>
        <comment>64930</comment>
        <translation>Η εγγραφή της λίστας τηλεχειριστηρίων διακόπηκε. Ο ελεγκτής μπορεί τώρα να περιέχει μέρος της νέας και μέρος της προηγούμενης λίστας. Διαβάστε τη λίστα από τον ελεγκτή ή στείλτε ξανά τα δεδομένα.</translation>
    </message>
    <message>
        <source>Lista pilotów modułu nie została odczytana. Zapis skasuje w nim piloty: %d</source>
        <comment>64931</comment>
        <translation>Η λίστα τηλεχειριστηρίων του ελεγκτή δεν διαβάστηκε. Τηλεχειριστήρια που θα αφαιρεθούν από αυτόν με την εγγραφή: %d</translation>
    </message>
    <message>
        <source>Wiersz %d: niedomknięty lub zbędny cudzysłów.</source>
        <comment>64952</comment>
        <translation>Γραμμή %d: εισαγωγικά που δεν κλείνουν ή περισσεύουν.</translation>
    </message>
    <message>
        <source>Wiersz %d: oczekiwane pola to %s.</source>
        <comment>64953</comment>
        <translation>Γραμμή %d: τα αναμενόμενα πεδία είναι %s.</translation>
    </message>
    <message>
        <source>Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).</source>
        <comment>64954</comment>
        <translation>Γραμμή %d, στήλη %s: μη επιτρεπτή τιμή «%s» (επιτρέπεται: %s).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa „%s” ma więcej niż %d znaków.</source>
        <comment>64955</comment>
        <translation>Γραμμή %d: το όνομα «%s» έχει περισσότερους από %d χαρακτήρες.</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.</source>
        <comment>64956</comment>
        <translation>Γραμμή %d: το όνομα περιέχει χαρακτήρα που ο ελεγκτής δεν μπορεί να αποθηκεύσει: %s.</translation>
    </message>
    <message>
        <source>Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.</source>
        <comment>64957</comment>
        <translation>Το αρχείο δεν είναι κωδικοποιημένο ούτε σε UTF-8 ούτε σε windows-1250.</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d wierszy).</source>
        <comment>64958</comment>
        <translation>Το αρχείο είναι πολύ μεγάλο για λίστα τηλεχειριστηρίων (πάνω από %d MB ή πάνω από %d γραμμές).</translation>
    </message>
    <message>
        <source>Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z nazwami skróconymi do %d znaków?</source>
        <comment>64959</comment>
        <translation>Τα ονόματα στις γραμμές %s έχουν περισσότερους από %d χαρακτήρες. Προσθήκη των τηλεχειριστηρίων με ονόματα συντομευμένα στους %d χαρακτήρες;</translation>
    </message>
    <message>
        <source>Na porcie %s jest teraz inny adapter, użyto zapamiętanego adaptera na %s.</source>
        <comment>64960</comment>
        <translation>Στη θύρα %s υπάρχει τώρα άλλος προσαρμογέας, χρησιμοποιήθηκε ο αποθηκευμένος προσαρμογέας στη %s.</translation>
    </message>
    <message>
        <source>Plik zapisany innym kluczem pliku albo niebędący projektem.</source>
        <comment>64996</comment>
        <translation>Το αρχείο αποθηκεύτηκε με άλλο κλειδί κρυπτογράφησης αρχείων ή δεν είναι έργο.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony.</source>
        <comment>64997</comment>
        <translation>Το αρχείο είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku.</source>
        <comment>64998</comment>
        <translation>Δεν υπάρχει πρόσβαση στο αρχείο.</translation>
    </message>
    <message>
        <source>Ostatnie projekty</source>
        <comment>65026</comment>
        <translation>Πρόσφατα έργα</translation>
    </message>
    <message>
        <source>Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.</source>
        <comment>65027</comment>
        <translation>Το αρχείο %s δεν υπάρχει πια. Αφαιρέθηκε από τη λίστα πρόσφατων έργων.</translation>
    </message>
    <message>
        <source>Brak ostatnich projektów</source>
        <comment>65028</comment>
        <translation>Δεν υπάρχουν πρόσφατα έργα</translation>
    </message>
    <message>
        <source>brak portu</source>
        <comment>65029</comment>
        <translation>χωρίς θύρα</translation>
    </message>
    <message>
        <source>Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.</source>
        <comment>65030</comment>
        <translation>Επιλέξτε θύρα από τη λίστα ή πληκτρολογήστε το όνομα ή τη διαδρομή της συσκευής.</translation>
    </message>
    <message>
        <source>Dziennik łącza</source>
        <comment>65031</comment>
        <translation>Αρχείο καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>Dziennik pomocniczy</source>
        <comment>65032</comment>
        <translation>Βοηθητικό αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <comment>65033</comment>
        <translation>Αποθήκευση σε αρχείο</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <comment>65034</comment>
        <translation>Αρχεία κειμένου</translation>
    </message>
    <message>
        <source>Łączenie z modułem na porcie %s…</source>
        <comment>65041</comment>
        <translation>Σύνδεση με τον ελεγκτή στη θύρα %s…</translation>
    </message>
    <message>
        <source>Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie modułu, wybór portu i prędkość transmisji (19200 bodów).</source>
        <comment>65042</comment>
        <translation>Ο ελεγκτής δεν απαντά στη θύρα %s. Ελέγξτε το καλώδιο, την τροφοδοσία του ελεγκτή, την επιλογή θύρας και την ταχύτητα μετάδοσης (19200 baud).</translation>
    </message>
    <message>
        <source>Odczyt zacznie się, gdy moduł odpowie.</source>
        <comment>65043</comment>
        <translation>Η ανάγνωση θα ξεκινήσει μόλις απαντήσει ο ελεγκτής.</translation>
    </message>
    <message>
        <source>Zapis zacznie się, gdy moduł odpowie.</source>
        <comment>65044</comment>
        <translation>Η εγγραφή θα ξεκινήσει μόλις απαντήσει ο ελεγκτής.</translation>
    </message>
    <message>
        <source>Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy moduł odpowie.</source>
        <comment>65045</comment>
        <translation>Η εντολή ακυρώθηκε: πατήστε ξανά το κουμπί μόλις απαντήσει ο ελεγκτής.</translation>
    </message>
    <message>
        <source>Odczytano konfigurację modułu.</source>
        <comment>65046</comment>
        <translation>Η διαμόρφωση του ελεγκτή διαβάστηκε.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pilotów.</source>
        <comment>65047</comment>
        <translation>
            <numerusform>Διαβάστηκε %n τηλεχειριστήριο.</numerusform>
            <numerusform>Διαβάστηκαν %n τηλεχειριστήρια.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano konfigurację w module.</source>
        <comment>65048</comment>
        <translation>Η διαμόρφωση γράφτηκε στον ελεγκτή.</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano w module %n pilotów.</source>
        <comment>65049</comment>
        <translation>
            <numerusform>Γράφτηκε %n τηλεχειριστήριο στον ελεγκτή.</numerusform>
            <numerusform>Γράφτηκαν %n τηλεχειριστήρια στον ελεγκτή.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano plik „%s”.</source>
        <comment>65050</comment>
        <translation>Το αρχείο «%s» αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo zapisu albo wybierz inny folder.</source>
        <comment>65051</comment>
        <translation>Το αρχείο «%s» δεν αποθηκεύτηκε. Ελέγξτε τον ελεύθερο χώρο στον δίσκο και το δικαίωμα εγγραφής ή επιλέξτε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65052</comment>
        <translation>Η ανάγνωση από τον ελεγκτή διακόπηκε. Ελέγξτε τη σύνδεση και πατήστε ξανά «%s».</translation>
    </message>
    <message>
        <source>Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65053</comment>
        <translation>Η εγγραφή στον ελεγκτή διακόπηκε. Ελέγξτε τη σύνδεση και πατήστε ξανά «%s».</translation>
    </message>
    <message>
        <source>Nie dodano żadnego pilota. Popraw plik albo wybierz inny i zaimportuj ponownie.</source>
        <comment>65054</comment>
        <translation>Δεν προστέθηκε κανένα τηλεχειριστήριο. Διορθώστε το αρχείο ή επιλέξτε άλλο και κάντε ξανά εισαγωγή.</translation>
    </message>
    <message>
        <source>Miga przy każdej odpowiedzi modułu.</source>
        <comment>65055</comment>
        <translation>Αναβοσβήνει σε κάθε απάντηση του ελεγκτή.</translation>
    </message>
    <message>
        <source>Zmiany od ostatniego zapisu: %s.</source>
        <comment>65056</comment>
        <translation>Αλλαγές από την τελευταία αποθήκευση: %s.</translation>
    </message>
    <message>
        <source>konfiguracja odczytana z modułu</source>
        <comment>65057</comment>
        <translation>διαμόρφωση που διαβάστηκε από τον ελεγκτή</translation>
    </message>
    <message>
        <source>lista pilotów odczytana z modułu</source>
        <comment>65058</comment>
        <translation>λίστα τηλεχειριστηρίων που διαβάστηκε από τον ελεγκτή</translation>
    </message>
    <message>
        <source>dane wysłane do modułu</source>
        <comment>65059</comment>
        <translation>δεδομένα που στάλθηκαν στον ελεγκτή</translation>
    </message>
    <message>
        <source>Twoje zmiany</source>
        <comment>65060</comment>
        <translation>οι αλλαγές σας</translation>
    </message>
    <message numerus="yes">
        <source>Zapis sprawdzony: %n pilotów</source>
        <comment>64969</comment>
        <translation>
            <numerusform>Η εγγραφή επαληθεύτηκε: %n τηλεχειριστήριο</numerusform>
            <numerusform>Η εγγραφή επαληθεύτηκε: %n τηλεχειριστήρια</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapis konfiguracji sprawdzony.</source>
        <comment>64970</comment>
        <translation>Η εγγραφή της διαμόρφωσης επαληθεύτηκε.</translation>
    </message>
    <message>
        <source>Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s</source>
        <comment>64971</comment>
        <translation>Η ανάγνωση μετά την εγγραφή διαφέρει από τα δεδομένα που στάλθηκαν στις θέσεις: %s</translation>
    </message>
    <message>
        <source>Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).</source>
        <comment>64972</comment>
        <translation>Η διαμόρφωση που διαβάστηκε μετά την εγγραφή διαφέρει από αυτή που στάλθηκε (byte: %s).</translation>
    </message>
    <message>
        <source>Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od pozycji %d.</source>
        <comment>64973</comment>
        <translation>Τηλεχειριστήρια ήδη γραμμένα στον ελεγκτή: %d. Η εγγραφή συνεχίζεται από τη θέση %d.</translation>
    </message>
    <message>
        <source>Lista w module nie zaczyna się od pilotów projektu: zapisywane są wszystkie piloty.</source>
        <comment>64974</comment>
        <translation>Η λίστα στον ελεγκτή δεν ξεκινά με τα τηλεχειριστήρια του έργου: γράφονται όλα τα τηλεχειριστήρια.</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <comment>65011</comment>
        <translation>Δεν βρέθηκε</translation>
    </message>
    <message>
        <source>filtruj</source>
        <comment>65012</comment>
        <translation>φίλτρο</translation>
    </message>
    <message>
        <source>Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst</source>
        <comment>65013</comment>
        <translation>Εμφάνιση μόνο των τηλεχειριστηρίων των οποίων ο σειριακός αριθμός ή το όνομα περιέχει το κείμενο αναζήτησης</translation>
    </message>
    <message>
        <source>Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk zachowuje dotychczasowe wyjścia.</source>
        <comment>65014</comment>
        <translation>Ο ελεγκτής %s δεν έχει τις εξόδους: %s. Διαθέσιμες έξοδοι: %s. Το πλήκτρο διατηρεί τις προηγούμενες εξόδους.</translation>
    </message>
    <message>
        <source>Nazwa: najwyżej %d znaków</source>
        <comment>65015</comment>
        <translation>Όνομα: έως %d χαρακτήρες</translation>
    </message>
    <message>
        <source>Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.</source>
        <comment>65016</comment>
        <translation>Το όνομα μπορεί να έχει έως %d χαρακτήρες: οι επιπλέον χαρακτήρες δεν έγιναν δεκτοί.</translation>
    </message>
    <message numerus="yes">
        <source>Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy zapisie do modułu („%s”). Potem można dodać nowe piloty.</source>
        <comment>65017</comment>
        <translation>
            <numerusform>%n τηλεχειριστήριο έχει σημανθεί για αφαίρεση: η θέση του θα ελευθερωθεί με την εγγραφή στον ελεγκτή («%s»). Μετά μπορείτε να προσθέσετε νέα τηλεχειριστήρια.</numerusform>
            <numerusform>%n τηλεχειριστήρια έχουν σημανθεί για αφαίρεση: οι θέσεις τους θα ελευθερωθούν με την εγγραφή στον ελεγκτή («%s»). Μετά μπορείτε να προσθέσετε νέα τηλεχειριστήρια.</numerusform>
        </translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>65061</comment>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Pilot odebrany. Teraz puść przycisk i zaczekaj</source>
        <comment>64986</comment>
        <translation>Το τηλεχειριστήριο λήφθηκε. Αφήστε τώρα το πλήκτρο και περιμένετε</translation>
    </message>
    <message>
        <source>Teraz naciśnij ponownie przycisk tego samego pilota</source>
        <comment>64987</comment>
        <translation>Πατήστε τώρα ξανά το πλήκτρο του ίδιου τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Szukaj we wszystkich projektach</source>
        <comment>65076</comment>
        <translation>Αναζήτηση σε όλα τα έργα</translation>
    </message>
    <message>
        <source>Szukaj pilota</source>
        <comment>65077</comment>
        <translation>Αναζήτηση τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>65078</comment>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <comment>65079</comment>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Numer seryjny pilota (same cyfry) albo fragment jego nazwy</source>
        <comment>65080</comment>
        <translation>Σειριακός αριθμός τηλεχειριστηρίου (μόνο ψηφία) ή μέρος του ονόματός του</translation>
    </message>
    <message>
        <source>Przeszukano plików: %d z %d</source>
        <comment>65081</comment>
        <translation>Αρχεία που ελέγχθηκαν: %d από %d</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n pilotów.</source>
        <comment>65082</comment>
        <translation>
            <numerusform>Βρέθηκε %n τηλεχειριστήριο.</numerusform>
            <numerusform>Βρέθηκαν %n τηλεχειριστήρια.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie otwarto %n plików.</source>
        <comment>65083</comment>
        <translation>
            <numerusform>Δεν άνοιξε %n αρχείο.</numerusform>
            <numerusform>Δεν άνοιξαν %n αρχεία.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.</source>
        <comment>65084</comment>
        <translation>Δεν βρέθηκε τέτοιο τηλεχειριστήριο σε κανένα έργο ή αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <comment>65085</comment>
        <translation>Η αναζήτηση διακόπηκε.</translation>
    </message>
    <message>
        <source>kopia zapasowa z %s</source>
        <comment>65086</comment>
        <translation>αντίγραφο ασφαλείας από %s</translation>
    </message>
    <message>
        <source>Dodaj folder</source>
        <comment>65087</comment>
        <translation>Προσθήκη φακέλου</translation>
    </message>
    <message>
        <source>Usuń folder</source>
        <comment>65088</comment>
        <translation>Αφαίρεση φακέλου</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>65089</comment>
        <translation>Ελεγκτής</translation>
    </message>
    <message>
        <source>Przyciski</source>
        <comment>65090</comment>
        <translation>Πλήκτρα</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis odczytem z modułu</source>
        <comment>65091</comment>
        <translation>Έλεγχος εγγραφής με ανάγνωση από τον ελεγκτή</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i pozycje do wyczyszczenia są jak przed zapisem.</source>
        <comment>65092</comment>
        <translation>Ο ελεγκτής επιβεβαίωσε %d από %d τηλεχειριστήρια. Οι υπόλοιπες θέσεις της λίστας του και οι θέσεις προς διαγραφή είναι όπως πριν από την εγγραφή.</translation>
    </message>
    <message>
        <source>Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij dane” zapisze je ponownie.</source>
        <comment>65093</comment>
        <translation>Αυτά τα τηλεχειριστήρια παραμένουν σημειωμένα ως μη εγγεγραμμένα: η επόμενη «Αποστολή δεδομένων» θα τα εγγράψει ξανά.</translation>
    </message>
    <message>
        <source>Moduł potwierdził zapis, ale odczyt sprawdzający został przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i naciśnij „%s”, aby zobaczyć, co moduł zawiera.</source>
        <comment>65035</comment>
        <translation>Ο ελεγκτής επιβεβαίωσε την εγγραφή, αλλά η ανάγνωση ελέγχου διακόπηκε, οπότε η εγγραφή δεν ελέγχθηκε. Ελέγξτε τη σύνδεση και πατήστε «%s» για να δείτε τι περιέχει ο ελεγκτής.</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <comment>65094</comment>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Ponów</source>
        <comment>65095</comment>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Cofnij: %s</source>
        <comment>65096</comment>
        <translation>Αναίρεση: %s</translation>
    </message>
    <message>
        <source>Ponów: %s</source>
        <comment>65097</comment>
        <translation>Επανάληψη: %s</translation>
    </message>
    <message>
        <source>numer seryjny pilota na pozycji %d</source>
        <comment>65098</comment>
        <translation>σειριακός αριθμός τηλεχειριστηρίου στη θέση %d</translation>
    </message>
    <message>
        <source>nazwa pilota na pozycji %d</source>
        <comment>65099</comment>
        <translation>όνομα τηλεχειριστηρίου στη θέση %d</translation>
    </message>
    <message>
        <source>przycisk %d pilota na pozycji %d</source>
        <comment>65100</comment>
        <translation>πλήκτρο %d τηλεχειριστηρίου στη θέση %d</translation>
    </message>
    <message>
        <source>usunięcie pilota %s</source>
        <comment>65101</comment>
        <translation>αφαίρεση τηλεχειριστηρίου %s</translation>
    </message>
    <message>
        <source>wybór wzorca: pilot na pozycji %d</source>
        <comment>65102</comment>
        <translation>επιλογή προτύπου: τηλεχειριστήριο στη θέση %d</translation>
    </message>
    <message>
        <source>dodanie usłyszanego pilota %s</source>
        <comment>65103</comment>
        <translation>προσθήκη ληφθέντος τηλεχειριστηρίου %s</translation>
    </message>
    <message>
        <source>dodanie pilota na pozycji %d</source>
        <comment>65104</comment>
        <translation>προσθήκη τηλεχειριστηρίου στη θέση %d</translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku</source>
        <comment>65105</comment>
        <translation>
            <numerusform>εισαγωγή %n τηλεχειριστηρίου από αρχείο</numerusform>
            <numerusform>εισαγωγή %n τηλεχειριστηρίων από αρχείο</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku CSV</source>
        <comment>65106</comment>
        <translation>
            <numerusform>εισαγωγή %n τηλεχειριστηρίου από αρχείο CSV</numerusform>
            <numerusform>εισαγωγή %n τηλεχειριστηρίων από αρχείο CSV</numerusform>
        </translation>
    </message>
    <message>
        <source>zmiana pola „%s”</source>
        <comment>65107</comment>
        <translation>αλλαγή πεδίου «%s»</translation>
    </message>
    <message numerus="yes">
        <source>usunięcie %n pilotów</source>
        <comment>65121</comment>
        <translation>
            <numerusform>αφαίρεση %n τηλεχειριστηρίου</numerusform>
            <numerusform>αφαίρεση %n τηλεχειριστηρίων</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wklejenie %n pilotów</source>
        <comment>65122</comment>
        <translation>
            <numerusform>επικόλληση %n τηλεχειριστηρίου</numerusform>
            <numerusform>επικόλληση %n τηλεχειριστηρίων</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>przycisk %d dla %n pilotów</source>
        <comment>65123</comment>
        <translation>
            <numerusform>πλήκτρο %d για %n τηλεχειριστήριο</numerusform>
            <numerusform>πλήκτρο %d για %n τηλεχειριστήρια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunąć %n zaznaczonych pilotów?</source>
        <comment>65124</comment>
        <translation>
            <numerusform>Αφαίρεση %n επιλεγμένου τηλεχειριστηρίου;</numerusform>
            <numerusform>Αφαίρεση %n επιλεγμένων τηλεχειριστηρίων;</numerusform>
        </translation>
    </message>
    <message>
        <source>Usuń piloty</source>
        <comment>65125</comment>
        <translation>Αφαίρεση τηλεχειριστηρίων</translation>
    </message>
    <message>
        <source>Wklejanie pilotów</source>
        <comment>65126</comment>
        <translation>Επικόλληση τηλεχειριστηρίων</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n pilotów o numerach seryjnych już obecnych na liście.</source>
        <comment>65127</comment>
        <translation>
            <numerusform>Παραλείφθηκε %n τηλεχειριστήριο: ο σειριακός αριθμός του υπάρχει ήδη στη λίστα.</numerusform>
            <numerusform>Παραλείφθηκαν %n τηλεχειριστήρια: οι σειριακοί αριθμοί τους υπάρχουν ήδη στη λίστα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista jest pełna: nie dodano %n pilotów.</source>
        <comment>65128</comment>
        <translation>
            <numerusform>Η λίστα είναι πλήρης: δεν προστέθηκε %n τηλεχειριστήριο.</numerusform>
            <numerusform>Η λίστα είναι πλήρης: δεν προστέθηκαν %n τηλεχειριστήρια.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schowek nie zawiera wierszy listy pilotów.</source>
        <comment>65129</comment>
        <translation>Το πρόχειρο δεν περιέχει γραμμές λίστας τηλεχειριστηρίων.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <comment>65140</comment>
        <translation>Αποθήκευση ως…</translation>
    </message>
    <message>
        <source>Kropka po numerze: pozycja zajęta w module.</source>
        <comment>65141</comment>
        <translation>Τελεία μετά τον αριθμό: η θέση είναι κατειλημμένη στον ελεγκτή.</translation>
    </message>
    <message>
        <source>Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z nazwą skróconą do %d znaków?</source>
        <comment>65142</comment>
        <translation>Το όνομα στη γραμμή %s έχει περισσότερους από %d χαρακτήρες. Προσθήκη του τηλεχειριστηρίου με όνομα συντομευμένο στους %d χαρακτήρες;</translation>
    </message>
    <message>
        <source>Plik „%s” został zmieniony na dysku przez inny program lub inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo to i zastąpić tamte zmiany?</source>
        <comment>65130</comment>
        <translation>Το αρχείο «%s» τροποποιήθηκε στον δίσκο από άλλο πρόγραμμα ή άλλο άτομο από τότε που ανοίχτηκε ή αποθηκεύτηκε εδώ. Να αποθηκευτεί παρ&apos; όλα αυτά, αντικαθιστώντας εκείνες τις αλλαγές;</translation>
    </message>
    <message>
        <source>Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się ani starym kluczem, ani bez klucza. Zostały bez zmian:</source>
        <comment>65131</comment>
        <translation>Αυτά τα αρχεία δεν κρυπτογραφήθηκαν με το νέο κλειδί: δεν ανοίγουν ούτε με το παλιό κλειδί ούτε χωρίς κλειδί. Έμειναν αμετάβλητα:</translation>
    </message>
    <message>
        <source>Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.</source>
        <comment>65150</comment>
        <translation>Βρίσκεται σε εξέλιξη μεταφορά δεδομένων με τον ελεγκτή: το έργο μπορεί να τροποποιηθεί μόνο αφού ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. Wysłać dane projektu do podłączonego modułu?</source>
        <comment>65151</comment>
        <translation>Αυτό το έργο διαβάστηκε από τον ελεγκτή %s, αλλά είναι συνδεδεμένος ο ελεγκτής %s. Αποστολή των δεδομένων του έργου στον συνδεδεμένο ελεγκτή;</translation>
    </message>
    <message>
        <source>Odczyt listy do kopii zapasowej: %d z %d</source>
        <comment>65152</comment>
        <translation>Ανάγνωση λίστας για το αντίγραφο ασφαλείας: %d από %d</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów: %d z %d</source>
        <comment>65153</comment>
        <translation>Ανάγνωση λίστας τηλεχειριστηρίων: %d από %d</translation>
    </message>
    <message>
        <source>Zapis listy pilotów: %d z %d</source>
        <comment>65154</comment>
        <translation>Εγγραφή λίστας τηλεχειριστηρίων: %d από %d</translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu: %d z %d</source>
        <comment>65155</comment>
        <translation>Επαλήθευση εγγραφής: %d από %d</translation>
    </message>
    <message>
        <source>Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)</source>
        <comment>65156</comment>
        <translation>Διατήρηση των τηλεχειριστηρίων στις θέσεις τους (η εγγραφή διαρκεί περίπου %d δευτ. αντί για %d δευτ.)</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta jego listę od początku do pierwszej różnicy i zapisze resztę.</source>
        <comment>65157</comment>
        <translation>Ο ελεγκτής επιβεβαίωσε %d από %d τηλεχειριστήρια. Η επόμενη «Αποστολή δεδομένων» θα διαβάσει τη λίστα του από την αρχή έως την πρώτη διαφορά και θα εγγράψει τα υπόλοιπα.</translation>
    </message>
    <message>
        <source>włączone</source>
        <comment>65160</comment>
        <translation>ενεργό</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <comment>65161</comment>
        <translation>ανενεργό</translation>
    </message>
    <message>
        <source>stan nieznany</source>
        <comment>65162</comment>
        <translation>άγνωστη κατάσταση</translation>
    </message>
</context>
</TS>
