<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="pl">
<context>
    <name>TFORM1</name>
    <message>
        <source>Pokaż hasło</source>
        <comment>MBB_SEE.Hint</comment>
        <translation>Afișează parola</translation>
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
        <translation>Teste</translation>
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
        <translation>Caută</translation>
    </message>
    <message>
        <source>Port szeregowy tylko dla tego uruchomienia.</source>
        <comment>CommandLine.port</comment>
        <translation>Port serial doar pentru această rulare.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <comment>CommandLine.portValue</comment>
        <translation>NUME</translation>
    </message>
    <message>
        <source>Widoki serwisowe (tylko jako pierwszy argument).</source>
        <comment>CommandLine.serw</comment>
        <translation>Vizualizări de service (doar ca prim argument).</translation>
    </message>
</context>
<context>
    <name>TFORMBACKUPS</name>
    <message>
        <source>Data</source>
        <comment>TV_backups.Columns0</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>TV_backups.Columns1</comment>
        <translation>Controler</translation>
    </message>
</context>
<context>
    <name>TFORMCHANGES</name>
    <message>
        <source>Zmiana</source>
        <comment>TV_changes.Columns0</comment>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Pilot / ustawienie</source>
        <comment>TV_changes.Columns1</comment>
        <translation>Telecomandă / setare</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <comment>TV_changes.Columns2</comment>
        <translation>Detalii</translation>
    </message>
</context>
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Nie znaleziono plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Nu s-au găsit fișiere de limbă.</translation>
    </message>
</context>
<context>
    <name>TFORMLOGI</name>
    <message>
        <source>Logi</source>
        <comment>FormLogi.Caption</comment>
        <translation>Jurnale</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log.Caption</comment>
        <translation>jurnal</translation>
    </message>
    <message>
        <source>ExtractDFMcaptions</source>
        <comment>Button1.Caption</comment>
        <translation>ExtractDFMcaptions</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log1.Caption</comment>
        <translation>jurnal</translation>
    </message>
</context>
<context>
    <name>Teksty</name>
    <message>
        <source>Nie zapisano danych na dysk.</source>
        <comment>64768</comment>
        <translation>Datele nu au fost salvate pe disc.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <comment>64769</comment>
        <translation>Închide programul</translation>
    </message>
    <message>
        <source>Zapisz na dysk</source>
        <comment>64770</comment>
        <translation>Salvează pe disc</translation>
    </message>
    <message>
        <source>Import pilotów</source>
        <comment>64771</comment>
        <translation>Import telecomenzi</translation>
    </message>
    <message>
        <source>Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.</source>
        <comment>64784</comment>
        <translation>Program de configurare a controlerelor radio ZV-1, ZV-2, ZV-4.</translation>
    </message>
    <message>
        <source>Pilot o tym numerze seryjnym już zarejestrowany na pozycji </source>
        <comment>64785</comment>
        <translation>O telecomandă cu acest număr de serie este deja învățată la poziția </translation>
    </message>
    <message>
        <source>Dane modułu</source>
        <comment>64786</comment>
        <translation>Date controler</translation>
    </message>
    <message>
        <source>W module ustawiono hasło komunikacji</source>
        <comment>64787</comment>
        <translation>În controler este setată o parolă de comunicare</translation>
    </message>
    <message>
        <source>Aby uzyskać połączenie wpisz to hasło</source>
        <comment>64788</comment>
        <translation>Pentru conectare introduceți această parolă</translation>
    </message>
    <message>
        <source>impulsowy</source>
        <comment>64789</comment>
        <translation>impuls</translation>
    </message>
    <message>
        <source>monostabilny</source>
        <comment>64790</comment>
        <translation>monostabil</translation>
    </message>
    <message>
        <source>bistabilny</source>
        <comment>64791</comment>
        <translation>bistabil</translation>
    </message>
    <message>
        <source>typ</source>
        <comment>64792</comment>
        <translation>tip</translation>
    </message>
    <message>
        <source>Dane pilota wczytano.</source>
        <comment>64793</comment>
        <translation>Datele telecomenzii au fost citite.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowego pilota.</source>
        <comment>64794</comment>
        <translation>Nu mai este loc pentru o telecomandă nouă.</translation>
    </message>
    <message>
        <source>Stan</source>
        <comment>64795</comment>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Wyjścia sterowane pilotem</source>
        <comment>64796</comment>
        <translation>Ieșiri comandate de telecomandă</translation>
    </message>
    <message>
        <source>Domyślna konfiguracja</source>
        <comment>64797</comment>
        <translation>Configurație implicită</translation>
    </message>
    <message>
        <source>Zamykanie programu</source>
        <comment>64798</comment>
        <translation>Închiderea programului</translation>
    </message>
    <message>
        <source>Nie zapisano zmian w danych do modułu.</source>
        <comment>64799</comment>
        <translation>Modificările datelor nu au fost scrise în controler.</translation>
    </message>
    <message>
        <source>Blokada programowania z przycisków sterownika</source>
        <comment>64800</comment>
        <translation>Blocarea programării de la butoanele controlerului</translation>
    </message>
    <message>
        <source>Wejście AL</source>
        <comment>64801</comment>
        <translation>Intrare AL</translation>
    </message>
    <message>
        <source>Wejście AR</source>
        <comment>64802</comment>
        <translation>Intrare AR</translation>
    </message>
    <message>
        <source>Wyjście LV</source>
        <comment>64803</comment>
        <translation>Ieșire LV</translation>
    </message>
    <message>
        <source>Odbiór</source>
        <comment>64804</comment>
        <translation>Recepție</translation>
    </message>
    <message>
        <source>Ostatnio odebrany pilot</source>
        <comment>64805</comment>
        <translation>Ultima telecomandă recepționată</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <comment>64806</comment>
        <translation>LIMBĂ</translation>
    </message>
    <message>
        <source>Zapis do modułu</source>
        <comment>64807</comment>
        <translation>Scriere în controler</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <comment>64808</comment>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Pilot</source>
        <comment>64809</comment>
        <translation>Telecomandă</translation>
    </message>
    <message>
        <source>Usuń pilot</source>
        <comment>64810</comment>
        <translation>Elimină telecomanda</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w module?</source>
        <comment>64811</comment>
        <translation>Ștergeți toate telecomenzile din controler?</translation>
    </message>
    <message>
        <source>Zapisać dane wszystkich pilotów?</source>
        <comment>64812</comment>
        <translation>Scrieți datele tuturor telecomenzilor?</translation>
    </message>
    <message>
        <source>Wprowadzono błędne hasło.</source>
        <comment>64813</comment>
        <translation>Parola introdusă este greșită.</translation>
    </message>
    <message>
        <source>Bat.</source>
        <comment>64814</comment>
        <translation>Bat.</translation>
    </message>
    <message>
        <source>Wzór</source>
        <comment>64815</comment>
        <translation>Șablon</translation>
    </message>
    <message>
        <source>Restartuj</source>
        <comment>64816</comment>
        <translation>Repornește</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Limba programului</translation>
    </message>
    <message>
        <source>Katalog danych</source>
        <comment>64818</comment>
        <translation>Folder de date</translation>
    </message>
    <message>
        <source>domyślny</source>
        <comment>64819</comment>
        <translation>implicit</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>RO</translation>
    </message>
    <message>
        <source>Rozł. bateria</source>
        <comment>64821</comment>
        <translation>Baterie descărcată</translation>
    </message>
    <message>
        <source>Pobierz dane</source>
        <comment>64822</comment>
        <translation>Citește datele</translation>
    </message>
    <message>
        <source>Wyślij dane</source>
        <comment>64823</comment>
        <translation>Trimite datele</translation>
    </message>
    <message>
        <source>Połącz/rozłącz</source>
        <comment>64824</comment>
        <translation>Conectare/deconectare</translation>
    </message>
    <message>
        <source>Lp.</source>
        <comment>64825</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Wyjście 1</source>
        <comment>64826</comment>
        <translation>Ieșire 1</translation>
    </message>
    <message>
        <source>Lista pilotów</source>
        <comment>64827</comment>
        <translation>Lista telecomenzilor</translation>
    </message>
    <message>
        <source>Hasło komunikacji</source>
        <comment>64828</comment>
        <translation>Parolă de comunicare</translation>
    </message>
    <message>
        <source>Wyjście 2</source>
        <comment>64829</comment>
        <translation>Ieșire 2</translation>
    </message>
    <message>
        <source>Wyjście 3</source>
        <comment>64830</comment>
        <translation>Ieșire 3</translation>
    </message>
    <message>
        <source>Wyjście 4</source>
        <comment>64831</comment>
        <translation>Ieșire 4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <comment>64832</comment>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja.</source>
        <comment>64833</comment>
        <translation>Versiune neacceptată.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>64834</comment>
        <translation>Setări</translation>
    </message>
    <message>
        <source>poz.</source>
        <comment>64835</comment>
        <translation>poz.</translation>
    </message>
    <message>
        <source>Połączono z</source>
        <comment>64836</comment>
        <translation>Conectat la</translation>
    </message>
    <message>
        <source>POŁĄCZENIE</source>
        <comment>64837</comment>
        <translation>CONEXIUNE</translation>
    </message>
    <message>
        <source>Zrezygnuj</source>
        <comment>64838</comment>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Wpisz hasło jeszcze raz</source>
        <comment>64839</comment>
        <translation>Introduceți din nou parola</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu do programu</source>
        <comment>64840</comment>
        <translation>Introduceți parola de acces la program</translation>
    </message>
    <message>
        <source>Hasło dostępu do programu</source>
        <comment>64841</comment>
        <translation>Parola de acces la program</translation>
    </message>
    <message>
        <source>Klucz szyfrowania plików</source>
        <comment>64842</comment>
        <translation>Cheie de criptare a fișierelor</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <comment>64843</comment>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <comment>64844</comment>
        <translation>Reîncearcă</translation>
    </message>
    <message>
        <source>Zaktualizuj program DE zozi.</source>
        <comment>64845</comment>
        <translation>Actualizați programul DE zozi.</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <comment>64846</comment>
        <translation>Schimbarea limbii aplicației</translation>
    </message>
    <message>
        <source>Aby wprowadzić zmiany należy ponownie uruchomić aplikację</source>
        <comment>64847</comment>
        <translation>Pentru a aplica modificările, reporniți aplicația</translation>
    </message>
    <message>
        <source>O programie</source>
        <comment>64848</comment>
        <translation>Despre program</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <comment>64849</comment>
        <translation>Port RS-232</translation>
    </message>
    <message>
        <source>Następny</source>
        <comment>64850</comment>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <comment>64851</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <comment>64852</comment>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>64853</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>sek</source>
        <comment>64854</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć pliku.</source>
        <comment>64855</comment>
        <translation>Fișierul nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <comment>64856</comment>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Wersja</source>
        <comment>64857</comment>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>nr seryjny</source>
        <comment>64858</comment>
        <translation>nr. de serie</translation>
    </message>
    <message>
        <source>Dodawanie pilotów</source>
        <comment>64859</comment>
        <translation>Învățare telecomenzi</translation>
    </message>
    <message>
        <source>Pilot już wczytany</source>
        <comment>64860</comment>
        <translation>Telecomandă deja învățată</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk lub wpisz nr seryjny pilota</source>
        <comment>64861</comment>
        <translation>Apăsați orice buton sau introduceți nr. de serie al telecomenzii</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk pilota</source>
        <comment>64862</comment>
        <translation>Apăsați orice buton al telecomenzii</translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>64863</comment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <comment>64874</comment>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <comment>64875</comment>
        <translation>Timp de funcționare</translation>
    </message>
    <message>
        <source>nowy</source>
        <comment>64876</comment>
        <translation>nou</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <comment>64877</comment>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <comment>64878</comment>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <comment>64879</comment>
        <translation>Configurație</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku.</source>
        <comment>64880</comment>
        <translation>Fișierul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów nie został ukończony.</source>
        <comment>64881</comment>
        <translation>Citirea listei de telecomenzi nu a fost finalizată.</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja sterownika: program nie otworzyłby tego pliku. Nie zapisano.</source>
        <comment>64882</comment>
        <translation>Versiune de controler neacceptată: programul nu ar deschide acest fișier. Nu s-a salvat.</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program.</source>
        <comment>64883</comment>
        <translation>Portul este ocupat de alt program.</translation>
    </message>
    <message>
        <source>Nie ma takiego portu.</source>
        <comment>64884</comment>
        <translation>Nu există acest port.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Nu aveți permisiuni pentru port (este necesar grupul %s).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu.</source>
        <comment>64886</comment>
        <translation>Nu aveți permisiuni pentru port.</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <comment>64890</comment>
        <translation>Identificator</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>64891</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Plik projektu</source>
        <comment>64892</comment>
        <translation>Fișier proiect</translation>
    </message>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>But. %d</translation>
    </message>
    <message>
        <source>Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.</source>
        <comment>64894</comment>
        <translation>Copia de rezervă nu a putut fi salvată. Datele nu au fost trimise.</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <comment>64895</comment>
        <translation>Copii de rezervă</translation>
    </message>
    <message>
        <source>Zmiany w module</source>
        <comment>64896</comment>
        <translation>Modificări în controler</translation>
    </message>
    <message>
        <source>Brak zmian. Nic nie zostało wysłane.</source>
        <comment>64901</comment>
        <translation>Nicio modificare. Nu s-a trimis nimic.</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <comment>64902</comment>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <comment>64903</comment>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <comment>64904</comment>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <comment>64905</comment>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Port %s jest niedostępny, użyto tego samego adaptera na %s.</source>
        <comment>64906</comment>
        <translation>Portul %s nu este disponibil, s-a folosit același adaptor pe %s.</translation>
    </message>
    <message>
        <source>Odczyt listy przed zapisem</source>
        <comment>64907</comment>
        <translation>Citește lista înainte de scriere</translation>
    </message>
    <message>
        <source>Pokazuj zmiany przed zapisem</source>
        <comment>64908</comment>
        <translation>Afișează modificările înainte de scriere</translation>
    </message>
    <message>
        <source>Wszystkie moduły</source>
        <comment>64909</comment>
        <translation>Toate controlerele</translation>
    </message>
    <message>
        <source>dodany</source>
        <comment>64910</comment>
        <translation>adăugată</translation>
    </message>
    <message>
        <source>usunięty</source>
        <comment>64911</comment>
        <translation>eliminată</translation>
    </message>
    <message>
        <source>zmieniony</source>
        <comment>64912</comment>
        <translation>modificată</translation>
    </message>
    <message>
        <source>Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym kluczem:</source>
        <comment>64913</comment>
        <translation>Aceste fișiere nu au putut fi criptate cu noua cheie; se deschid doar cu cheia veche:</translation>
    </message>
    <message>
        <source>Zmiana klucza plików</source>
        <comment>64914</comment>
        <translation>Schimbarea cheii fișierelor</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <comment>64920</comment>
        <translation>Obiectiv</translation>
    </message>
    <message>
        <source>Piloty</source>
        <comment>64921</comment>
        <translation>Telecomenzi</translation>
    </message>
    <message>
        <source>(nie można odczytać)</source>
        <comment>64922</comment>
        <translation>(nu poate fi citit)</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony albo zapisany innym kluczem pliku.</source>
        <comment>64940</comment>
        <translation>Fișierul este deteriorat sau a fost salvat cu o altă cheie de criptare a fișierelor.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.</source>
        <comment>64941</comment>
        <translation>Fișierul proiectului este deteriorat. Telecomenzi citite: %d din %d.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.</source>
        <comment>64942</comment>
        <translation>Fișierul proiectului este deteriorat și nu indică numărul de telecomenzi. Telecomenzi citite: %d.</translation>
    </message>
    <message>
        <source>Zapis zastąpi całą listę w module: piloty, których brak na tej liście, zostaną z modułu usunięte. Wysłać mimo to?</source>
        <comment>64943</comment>
        <translation>Scrierea înlocuiește toată lista din controler: telecomenzile care lipsesc din această listă vor fi șterse din controler. Trimiteți totuși?</translation>
    </message>
    <message>
        <source>przesunięte</source>
        <comment>64944</comment>
        <translation>mutate</translation>
    </message>
    <message>
        <source>Plik językowy %s jest uszkodzony. Program używa tekstów polskich; wybierz inny język lub zainstaluj program ponownie.</source>
        <comment>64950</comment>
        <translation>Fișierul de limbă %s este deteriorat. Programul folosește textele poloneze; alegeți altă limbă sau reinstalați programul.</translation>
    </message>
    <message>
        <source>Plik językowy jest uszkodzony.</source>
        <comment>64951</comment>
        <translation>Fișierul de limbă este deteriorat.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano z pliku %n pilotów.</source>
        <comment>64772</comment>
        <translation>
            <numerusform>%n telecomandă citită din fișier.</numerusform>
            <numerusform>%n telecomenzi citite din fișier.</numerusform>
            <numerusform>%n de telecomenzi citite din fișier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>%n telecomandă nouă adăugată.</numerusform>
            <numerusform>%n telecomenzi noi adăugate.</numerusform>
            <numerusform>%n de telecomenzi noi adăugate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dodanych pilotów</source>
        <comment>64897</comment>
        <translation>
            <numerusform>%n telecomandă adăugată</numerusform>
            <numerusform>%n telecomenzi adăugate</numerusform>
            <numerusform>%n de telecomenzi adăugate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n usuniętych pilotów</source>
        <comment>64898</comment>
        <translation>
            <numerusform>%n telecomandă eliminată</numerusform>
            <numerusform>%n telecomenzi eliminate</numerusform>
            <numerusform>%n de telecomenzi eliminate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych pilotów</source>
        <comment>64899</comment>
        <translation>
            <numerusform>%n telecomandă modificată</numerusform>
            <numerusform>%n telecomenzi modificate</numerusform>
            <numerusform>%n de telecomenzi modificate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych ustawień</source>
        <comment>64900</comment>
        <translation>
            <numerusform>%n setare modificată</numerusform>
            <numerusform>%n setări modificate</numerusform>
            <numerusform>%n de setări modificate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…oraz %n innych plików</source>
        <comment>64915</comment>
        <translation>
            <numerusform>…și încă %n fișier</numerusform>
            <numerusform>…și încă %n fișiere</numerusform>
            <numerusform>…și încă %n de fișiere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n przesuniętych pilotów</source>
        <comment>64945</comment>
        <translation>
            <numerusform>%n telecomandă mutată</numerusform>
            <numerusform>%n telecomenzi mutate</numerusform>
            <numerusform>%n de telecomenzi mutate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w górę listy</source>
        <comment>64946</comment>
        <translation>
            <numerusform>%n telecomandă mutată cu %d poz. mai sus în listă</numerusform>
            <numerusform>%n telecomenzi mutate cu %d poz. mai sus în listă</numerusform>
            <numerusform>%n de telecomenzi mutate cu %d poz. mai sus în listă</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w dół listy</source>
        <comment>64947</comment>
        <translation>
            <numerusform>%n telecomandă mutată cu %d poz. mai jos în listă</numerusform>
            <numerusform>%n telecomenzi mutate cu %d poz. mai jos în listă</numerusform>
            <numerusform>%n de telecomenzi mutate cu %d poz. mai jos în listă</numerusform>
        </translation>
    </message>
    <message>
        <source>Czas działania wyjścia %d</source>
        <comment>64968</comment>
        <translation>Timp de funcționare ieșire %d</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją ponownie.</source>
        <comment>64927</comment>
        <translation>Lista de telecomenzi este incompletă: citirea ei din controler a fost întreruptă. Citiți-o din nou.</translation>
    </message>
    <message>
        <source>lista pilotów niepełna</source>
        <comment>64928</comment>
        <translation>listă de telecomenzi incompletă</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna, bo jej odczyt z modułu został przerwany. Piloty, których na niej brak, zostaną skasowane w module. Wysłać ją mimo to?</source>
        <comment>64929</comment>
        <translation>Lista de telecomenzi este incompletă, deoarece citirea ei din controler a fost întreruptă. Telecomenzile care lipsesc din listă vor fi eliminate din controler. O trimiteți totuși?</translation>
    </message>
    <message>
        <source>Zapis listy pilotów został przerwany. Moduł może teraz przechowywać część nowej i część poprzedniej listy. Odczytaj listę z modułu albo wyślij dane ponownie.</source>
        <comment>64930</comment>
        <translation>Scrierea listei de telecomenzi a fost întreruptă. Controlerul poate conține acum o parte din lista nouă și o parte din cea anterioară. Citiți lista din controler sau trimiteți din nou datele.</translation>
    </message>
    <message>
        <source>Lista pilotów modułu nie została odczytana. Zapis skasuje w nim piloty: %d</source>
        <comment>64931</comment>
        <translation>Lista de telecomenzi a controlerului nu a fost citită. Telecomenzi pe care scrierea le va elimina din controler: %d</translation>
    </message>
    <message>
        <source>Wiersz %d: niedomknięty lub zbędny cudzysłów.</source>
        <comment>64952</comment>
        <translation>Linia %d: ghilimele neînchise sau în plus.</translation>
    </message>
    <message>
        <source>Wiersz %d: oczekiwane pola to %s.</source>
        <comment>64953</comment>
        <translation>Linia %d: câmpurile așteptate sunt %s.</translation>
    </message>
    <message>
        <source>Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).</source>
        <comment>64954</comment>
        <translation>Linia %d, coloana %s: valoare nepermisă „%s” (permis: %s).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa „%s” ma więcej niż %d znaków.</source>
        <comment>64955</comment>
        <translation>Linia %d: numele „%s” are peste %d caractere.</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.</source>
        <comment>64956</comment>
        <translation>Linia %d: numele conține un caracter pe care controlerul nu îl poate salva: %s.</translation>
    </message>
    <message>
        <source>Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.</source>
        <comment>64957</comment>
        <translation>Fișierul nu este codificat nici în UTF-8, nici în windows-1250.</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d wierszy).</source>
        <comment>64958</comment>
        <translation>Fișierul este prea mare pentru o listă de telecomenzi (peste %d MB sau peste %d de linii).</translation>
    </message>
    <message>
        <source>Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z nazwami skróconymi do %d znaków?</source>
        <comment>64959</comment>
        <translation>Numele din liniile %s au peste %d caractere. Adăugați telecomenzile cu numele scurtate la %d caractere?</translation>
    </message>
    <message>
        <source>Na porcie %s jest teraz inny adapter, użyto zapamiętanego adaptera na %s.</source>
        <comment>64960</comment>
        <translation>Pe portul %s este acum alt adaptor, s-a folosit adaptorul memorat pe %s.</translation>
    </message>
    <message>
        <source>Plik zapisany innym kluczem pliku albo niebędący projektem.</source>
        <comment>64996</comment>
        <translation>Fișier salvat cu altă cheie de criptare a fișierelor sau care nu este un proiect.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony.</source>
        <comment>64997</comment>
        <translation>Fișierul este deteriorat.</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku.</source>
        <comment>64998</comment>
        <translation>Fără acces la fișier.</translation>
    </message>
    <message>
        <source>Ostatnie projekty</source>
        <comment>65026</comment>
        <translation>Proiecte recente</translation>
    </message>
    <message>
        <source>Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.</source>
        <comment>65027</comment>
        <translation>Fișierul %s nu mai există. A fost eliminat din lista proiectelor recente.</translation>
    </message>
    <message>
        <source>Brak ostatnich projektów</source>
        <comment>65028</comment>
        <translation>Niciun proiect recent</translation>
    </message>
    <message>
        <source>brak portu</source>
        <comment>65029</comment>
        <translation>niciun port</translation>
    </message>
    <message>
        <source>Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.</source>
        <comment>65030</comment>
        <translation>Alegeți un port din listă sau introduceți numele ori calea dispozitivului.</translation>
    </message>
    <message>
        <source>Dziennik łącza</source>
        <comment>65031</comment>
        <translation>Jurnalul legăturii</translation>
    </message>
    <message>
        <source>Dziennik pomocniczy</source>
        <comment>65032</comment>
        <translation>Jurnal auxiliar</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <comment>65033</comment>
        <translation>Salvează în fișier</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <comment>65034</comment>
        <translation>Fișiere text</translation>
    </message>
    <message>
        <source>Łączenie z modułem na porcie %s…</source>
        <comment>65041</comment>
        <translation>Conectare la controler pe portul %s…</translation>
    </message>
    <message>
        <source>Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie modułu, wybór portu i prędkość transmisji (19200 bodów).</source>
        <comment>65042</comment>
        <translation>Controlerul nu răspunde pe portul %s. Verificați cablul, alimentarea controlerului, portul ales și viteza de transmisie (19200 baud).</translation>
    </message>
    <message>
        <source>Odczyt zacznie się, gdy moduł odpowie.</source>
        <comment>65043</comment>
        <translation>Citirea va începe când controlerul răspunde.</translation>
    </message>
    <message>
        <source>Zapis zacznie się, gdy moduł odpowie.</source>
        <comment>65044</comment>
        <translation>Scrierea va începe când controlerul răspunde.</translation>
    </message>
    <message>
        <source>Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy moduł odpowie.</source>
        <comment>65045</comment>
        <translation>Comanda a fost anulată: apăsați din nou butonul când controlerul răspunde.</translation>
    </message>
    <message>
        <source>Odczytano konfigurację modułu.</source>
        <comment>65046</comment>
        <translation>Configurația controlerului a fost citită.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pilotów.</source>
        <comment>65047</comment>
        <translation>
            <numerusform>A fost citită %n telecomandă.</numerusform>
            <numerusform>Au fost citite %n telecomenzi.</numerusform>
            <numerusform>Au fost citite %n de telecomenzi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano konfigurację w module.</source>
        <comment>65048</comment>
        <translation>Configurația a fost scrisă în controler.</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano w module %n pilotów.</source>
        <comment>65049</comment>
        <translation>
            <numerusform>A fost scrisă %n telecomandă în controler.</numerusform>
            <numerusform>Au fost scrise %n telecomenzi în controler.</numerusform>
            <numerusform>Au fost scrise %n de telecomenzi în controler.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano plik „%s”.</source>
        <comment>65050</comment>
        <translation>Fișierul „%s” a fost salvat.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo zapisu albo wybierz inny folder.</source>
        <comment>65051</comment>
        <translation>Fișierul „%s” nu a fost salvat. Verificați spațiul liber pe disc și dreptul de scriere sau alegeți alt folder.</translation>
    </message>
    <message>
        <source>Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65052</comment>
        <translation>Citirea din controler a fost întreruptă. Verificați conexiunea și apăsați din nou „%s”.</translation>
    </message>
    <message>
        <source>Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65053</comment>
        <translation>Scrierea în controler a fost întreruptă. Verificați conexiunea și apăsați din nou „%s”.</translation>
    </message>
    <message>
        <source>Nie dodano żadnego pilota. Popraw plik albo wybierz inny i zaimportuj ponownie.</source>
        <comment>65054</comment>
        <translation>Nu a fost adăugată nicio telecomandă. Corectați fișierul sau alegeți altul și importați din nou.</translation>
    </message>
    <message>
        <source>Miga przy każdej odpowiedzi modułu.</source>
        <comment>65055</comment>
        <translation>Clipește la fiecare răspuns al controlerului.</translation>
    </message>
    <message>
        <source>Zmiany od ostatniego zapisu: %s.</source>
        <comment>65056</comment>
        <translation>Modificări de la ultima salvare: %s.</translation>
    </message>
    <message>
        <source>konfiguracja odczytana z modułu</source>
        <comment>65057</comment>
        <translation>configurația citită din controler</translation>
    </message>
    <message>
        <source>lista pilotów odczytana z modułu</source>
        <comment>65058</comment>
        <translation>lista de telecomenzi citită din controler</translation>
    </message>
    <message>
        <source>dane wysłane do modułu</source>
        <comment>65059</comment>
        <translation>datele trimise către controler</translation>
    </message>
    <message>
        <source>Twoje zmiany</source>
        <comment>65060</comment>
        <translation>modificările dvs.</translation>
    </message>
    <message numerus="yes">
        <source>Zapis sprawdzony: %n pilotów</source>
        <comment>64969</comment>
        <translation>
            <numerusform>Scriere verificată: %n telecomandă</numerusform>
            <numerusform>Scriere verificată: %n telecomenzi</numerusform>
            <numerusform>Scriere verificată: %n de telecomenzi</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapis konfiguracji sprawdzony.</source>
        <comment>64970</comment>
        <translation>Scrierea configurației a fost verificată.</translation>
    </message>
    <message>
        <source>Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s</source>
        <comment>64971</comment>
        <translation>Citirea după scriere diferă de datele trimise la pozițiile: %s</translation>
    </message>
    <message>
        <source>Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).</source>
        <comment>64972</comment>
        <translation>Configurația citită după scriere diferă de cea trimisă (octeți: %s).</translation>
    </message>
    <message>
        <source>Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od pozycji %d.</source>
        <comment>64973</comment>
        <translation>Telecomenzi deja scrise în controler: %d. Scrierea continuă de la poziția %d.</translation>
    </message>
    <message>
        <source>Lista w module nie zaczyna się od pilotów projektu: zapisywane są wszystkie piloty.</source>
        <comment>64974</comment>
        <translation>Lista din controler nu începe cu telecomenzile proiectului: se scriu toate telecomenzile.</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <comment>65011</comment>
        <translation>Nu s-a găsit</translation>
    </message>
    <message>
        <source>filtruj</source>
        <comment>65012</comment>
        <translation>filtrează</translation>
    </message>
    <message>
        <source>Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst</source>
        <comment>65013</comment>
        <translation>Afișează doar telecomenzile al căror număr de serie sau nume conține textul căutat</translation>
    </message>
    <message>
        <source>Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk zachowuje dotychczasowe wyjścia.</source>
        <comment>65014</comment>
        <translation>Controlerul %s nu are ieșirile: %s. Ieșiri disponibile: %s. Butonul își păstrează ieșirile actuale.</translation>
    </message>
    <message>
        <source>Nazwa: najwyżej %d znaków</source>
        <comment>65015</comment>
        <translation>Nume: cel mult %d caractere</translation>
    </message>
    <message>
        <source>Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.</source>
        <comment>65016</comment>
        <translation>Numele poate avea cel mult %d caractere: caracterele în plus nu au fost acceptate.</translation>
    </message>
    <message numerus="yes">
        <source>Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy zapisie do modułu („%s”). Potem można dodać nowe piloty.</source>
        <comment>65017</comment>
        <translation>
            <numerusform>%n telecomandă este marcată pentru eliminare: locul ei se eliberează la scrierea în controler („%s”). Apoi se pot adăuga telecomenzi noi.</numerusform>
            <numerusform>%n telecomenzi sunt marcate pentru eliminare: locurile lor se eliberează la scrierea în controler („%s”). Apoi se pot adăuga telecomenzi noi.</numerusform>
            <numerusform>%n de telecomenzi sunt marcate pentru eliminare: locurile lor se eliberează la scrierea în controler („%s”). Apoi se pot adăuga telecomenzi noi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>65061</comment>
        <translation>Meniu</translation>
    </message>
    <message>
        <source>Pilot odebrany. Teraz puść przycisk i zaczekaj</source>
        <comment>64986</comment>
        <translation>Telecomandă recepționată. Acum eliberați butonul și așteptați</translation>
    </message>
    <message>
        <source>Teraz naciśnij ponownie przycisk tego samego pilota</source>
        <comment>64987</comment>
        <translation>Acum apăsați din nou butonul aceleiași telecomenzi</translation>
    </message>
    <message>
        <source>Szukaj we wszystkich projektach</source>
        <comment>65076</comment>
        <translation>Căutare în toate proiectele</translation>
    </message>
    <message>
        <source>Szukaj pilota</source>
        <comment>65077</comment>
        <translation>Caută telecomandă</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>65078</comment>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <comment>65079</comment>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Numer seryjny pilota (same cyfry) albo fragment jego nazwy</source>
        <comment>65080</comment>
        <translation>Numărul de serie al telecomenzii (doar cifre) sau o parte din nume</translation>
    </message>
    <message>
        <source>Przeszukano plików: %d z %d</source>
        <comment>65081</comment>
        <translation>Fișiere căutate: %d din %d</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n pilotów.</source>
        <comment>65082</comment>
        <translation>
            <numerusform>S-a găsit %n telecomandă.</numerusform>
            <numerusform>S-au găsit %n telecomenzi.</numerusform>
            <numerusform>S-au găsit %n de telecomenzi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie otwarto %n plików.</source>
        <comment>65083</comment>
        <translation>
            <numerusform>%n fișier nu a fost deschis.</numerusform>
            <numerusform>%n fișiere nu au fost deschise.</numerusform>
            <numerusform>%n de fișiere nu au fost deschise.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.</source>
        <comment>65084</comment>
        <translation>Telecomanda nu a fost găsită în niciun proiect și în nicio copie de rezervă.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <comment>65085</comment>
        <translation>Căutare oprită.</translation>
    </message>
    <message>
        <source>kopia zapasowa z %s</source>
        <comment>65086</comment>
        <translation>copie de rezervă din %s</translation>
    </message>
    <message>
        <source>Dodaj folder</source>
        <comment>65087</comment>
        <translation>Adaugă folder</translation>
    </message>
    <message>
        <source>Usuń folder</source>
        <comment>65088</comment>
        <translation>Elimină folder</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>65089</comment>
        <translation>Controler</translation>
    </message>
    <message>
        <source>Przyciski</source>
        <comment>65090</comment>
        <translation>Butoane</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis odczytem z modułu</source>
        <comment>65091</comment>
        <translation>Verifică scrierea prin recitire din controler</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i pozycje do wyczyszczenia są jak przed zapisem.</source>
        <comment>65092</comment>
        <translation>Telecomenzi confirmate de controler: %d din %d. Celelalte poziții din lista sa și pozițiile de șters sunt ca înainte de scriere.</translation>
    </message>
    <message>
        <source>Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij dane” zapisze je ponownie.</source>
        <comment>65093</comment>
        <translation>Aceste telecomenzi rămân marcate ca nescrise: următorul „Trimite datele” le va scrie din nou.</translation>
    </message>
    <message>
        <source>Moduł potwierdził zapis, ale odczyt sprawdzający został przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i naciśnij „%s”, aby zobaczyć, co moduł zawiera.</source>
        <comment>65035</comment>
        <translation>Controlerul a confirmat scrierea, dar citirea de verificare a fost întreruptă, deci scrierea nu a fost verificată. Verificați conexiunea și apăsați „%s” pentru a vedea ce conține controlerul.</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <comment>65094</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Ponów</source>
        <comment>65095</comment>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Cofnij: %s</source>
        <comment>65096</comment>
        <translation>Anulează: %s</translation>
    </message>
    <message>
        <source>Ponów: %s</source>
        <comment>65097</comment>
        <translation>Refă: %s</translation>
    </message>
    <message>
        <source>numer seryjny pilota na pozycji %d</source>
        <comment>65098</comment>
        <translation>numărul de serie al telecomenzii de la poziția %d</translation>
    </message>
    <message>
        <source>nazwa pilota na pozycji %d</source>
        <comment>65099</comment>
        <translation>numele telecomenzii de la poziția %d</translation>
    </message>
    <message>
        <source>przycisk %d pilota na pozycji %d</source>
        <comment>65100</comment>
        <translation>butonul %d al telecomenzii de la poziția %d</translation>
    </message>
    <message>
        <source>usunięcie pilota %s</source>
        <comment>65101</comment>
        <translation>eliminarea telecomenzii %s</translation>
    </message>
    <message>
        <source>wybór wzorca: pilot na pozycji %d</source>
        <comment>65102</comment>
        <translation>alegerea șablonului: telecomanda de la poziția %d</translation>
    </message>
    <message>
        <source>dodanie usłyszanego pilota %s</source>
        <comment>65103</comment>
        <translation>adăugarea telecomenzii recepționate %s</translation>
    </message>
    <message>
        <source>dodanie pilota na pozycji %d</source>
        <comment>65104</comment>
        <translation>adăugarea unei telecomenzi la poziția %d</translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku</source>
        <comment>65105</comment>
        <translation>
            <numerusform>importul a %n telecomandă din fișier</numerusform>
            <numerusform>importul a %n telecomenzi din fișier</numerusform>
            <numerusform>importul a %n de telecomenzi din fișier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku CSV</source>
        <comment>65106</comment>
        <translation>
            <numerusform>importul a %n telecomandă din fișier CSV</numerusform>
            <numerusform>importul a %n telecomenzi din fișier CSV</numerusform>
            <numerusform>importul a %n de telecomenzi din fișier CSV</numerusform>
        </translation>
    </message>
    <message>
        <source>zmiana pola „%s”</source>
        <comment>65107</comment>
        <translation>modificarea câmpului „%s”</translation>
    </message>
    <message numerus="yes">
        <source>usunięcie %n pilotów</source>
        <comment>65121</comment>
        <translation>
            <numerusform>eliminarea a %n telecomandă</numerusform>
            <numerusform>eliminarea a %n telecomenzi</numerusform>
            <numerusform>eliminarea a %n de telecomenzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wklejenie %n pilotów</source>
        <comment>65122</comment>
        <translation>
            <numerusform>lipirea a %n telecomandă</numerusform>
            <numerusform>lipirea a %n telecomenzi</numerusform>
            <numerusform>lipirea a %n de telecomenzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>przycisk %d dla %n pilotów</source>
        <comment>65123</comment>
        <translation>
            <numerusform>butonul %d pentru %n telecomandă</numerusform>
            <numerusform>butonul %d pentru %n telecomenzi</numerusform>
            <numerusform>butonul %d pentru %n de telecomenzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunąć %n zaznaczonych pilotów?</source>
        <comment>65124</comment>
        <translation>
            <numerusform>Eliminați %n telecomandă selectată?</numerusform>
            <numerusform>Eliminați %n telecomenzi selectate?</numerusform>
            <numerusform>Eliminați %n de telecomenzi selectate?</numerusform>
        </translation>
    </message>
    <message>
        <source>Usuń piloty</source>
        <comment>65125</comment>
        <translation>Elimină telecomenzile</translation>
    </message>
    <message>
        <source>Wklejanie pilotów</source>
        <comment>65126</comment>
        <translation>Lipirea telecomenzilor</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n pilotów o numerach seryjnych już obecnych na liście.</source>
        <comment>65127</comment>
        <translation>
            <numerusform>%n telecomandă omisă: numărul ei de serie este deja în listă.</numerusform>
            <numerusform>%n telecomenzi omise: numerele lor de serie sunt deja în listă.</numerusform>
            <numerusform>%n de telecomenzi omise: numerele lor de serie sunt deja în listă.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista jest pełna: nie dodano %n pilotów.</source>
        <comment>65128</comment>
        <translation>
            <numerusform>Lista este plină: %n telecomandă nu a fost adăugată.</numerusform>
            <numerusform>Lista este plină: %n telecomenzi nu au fost adăugate.</numerusform>
            <numerusform>Lista este plină: %n de telecomenzi nu au fost adăugate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schowek nie zawiera wierszy listy pilotów.</source>
        <comment>65129</comment>
        <translation>Clipboardul nu conține rânduri dintr-o listă de telecomenzi.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <comment>65140</comment>
        <translation>Salvează ca…</translation>
    </message>
    <message>
        <source>Kropka po numerze: pozycja zajęta w module.</source>
        <comment>65141</comment>
        <translation>Punct după număr: poziția este ocupată în controler.</translation>
    </message>
    <message>
        <source>Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z nazwą skróconą do %d znaków?</source>
        <comment>65142</comment>
        <translation>Numele din linia %s are peste %d caractere. Adăugați telecomanda cu numele scurtat la %d caractere?</translation>
    </message>
    <message>
        <source>Plik „%s” został zmieniony na dysku przez inny program lub inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo to i zastąpić tamte zmiany?</source>
        <comment>65130</comment>
        <translation>Fișierul „%s” a fost modificat pe disc de alt program sau de altă persoană de când a fost deschis sau salvat aici. Îl salvați totuși, înlocuind acele modificări?</translation>
    </message>
    <message>
        <source>Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się ani starym kluczem, ani bez klucza. Zostały bez zmian:</source>
        <comment>65131</comment>
        <translation>Aceste fișiere nu au fost criptate cu noua cheie: nu se deschid nici cu cheia veche, nici fără cheie. Au fost lăsate neschimbate:</translation>
    </message>
    <message>
        <source>Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.</source>
        <comment>65150</comment>
        <translation>Este în curs un transfer cu controlerul: proiectul poate fi modificat doar după încheierea acestuia.</translation>
    </message>
    <message>
        <source>Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. Wysłać dane projektu do podłączonego modułu?</source>
        <comment>65151</comment>
        <translation>Acest proiect a fost citit din controlerul %s, dar este conectat controlerul %s. Trimiteți datele proiectului către controlerul conectat?</translation>
    </message>
    <message>
        <source>Odczyt listy do kopii zapasowej: %d z %d</source>
        <comment>65152</comment>
        <translation>Citirea listei pentru copia de rezervă: %d din %d</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów: %d z %d</source>
        <comment>65153</comment>
        <translation>Citirea listei de telecomenzi: %d din %d</translation>
    </message>
    <message>
        <source>Zapis listy pilotów: %d z %d</source>
        <comment>65154</comment>
        <translation>Scrierea listei de telecomenzi: %d din %d</translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu: %d z %d</source>
        <comment>65155</comment>
        <translation>Verificarea scrierii: %d din %d</translation>
    </message>
    <message>
        <source>Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)</source>
        <comment>65156</comment>
        <translation>Lasă telecomenzile pe pozițiile lor (scrierea durează aproximativ %d s în loc de %d s)</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta jego listę od początku do pierwszej różnicy i zapisze resztę.</source>
        <comment>65157</comment>
        <translation>Controlerul a confirmat %d din %d telecomenzi. Următorul „Trimite datele” îi va citi lista de la început până la prima diferență și va scrie restul.</translation>
    </message>
    <message>
        <source>włączone</source>
        <comment>65160</comment>
        <translation>activ</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <comment>65161</comment>
        <translation>inactiv</translation>
    </message>
    <message>
        <source>stan nieznany</source>
        <comment>65162</comment>
        <translation>stare necunoscută</translation>
    </message>
</context>
</TS>
