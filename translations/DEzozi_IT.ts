<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pl">
<context>
    <name>TFORM1</name>
    <message>
        <source>Pokaż hasło</source>
        <comment>MBB_SEE.Hint</comment>
        <translation>Mostra password</translation>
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
        <translation>Test</translation>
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
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Port szeregowy tylko dla tego uruchomienia.</source>
        <comment>CommandLine.port</comment>
        <translation>Porta seriale solo per questa esecuzione.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <comment>CommandLine.portValue</comment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Widoki serwisowe (tylko jako pierwszy argument).</source>
        <comment>CommandLine.serw</comment>
        <translation>Viste di servizio (solo come primo argomento).</translation>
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
        <translation>Centralina</translation>
    </message>
</context>
<context>
    <name>TFORMCHANGES</name>
    <message>
        <source>Zmiana</source>
        <comment>TV_changes.Columns0</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Pilot / ustawienie</source>
        <comment>TV_changes.Columns1</comment>
        <translation>Telecomando / impostazione</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <comment>TV_changes.Columns2</comment>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Nie znaleziono plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Nessun file di lingua trovato.</translation>
    </message>
</context>
<context>
    <name>TFORMLOGI</name>
    <message>
        <source>Logi</source>
        <comment>FormLogi.Caption</comment>
        <translation>Log</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log.Caption</comment>
        <translation>log</translation>
    </message>
    <message>
        <source>ExtractDFMcaptions</source>
        <comment>Button1.Caption</comment>
        <translation>ExtractDFMcaptions</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log1.Caption</comment>
        <translation>log</translation>
    </message>
</context>
<context>
    <name>Teksty</name>
    <message>
        <source>Nie zapisano danych na dysk.</source>
        <comment>64768</comment>
        <translation>Dati non salvati su disco.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <comment>64769</comment>
        <translation>Chiudi programma</translation>
    </message>
    <message>
        <source>Zapisz na dysk</source>
        <comment>64770</comment>
        <translation>Salva su disco</translation>
    </message>
    <message>
        <source>Import pilotów</source>
        <comment>64771</comment>
        <translation>Importazione telecomandi</translation>
    </message>
    <message>
        <source>Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.</source>
        <comment>64784</comment>
        <translation>Programma di configurazione delle centraline radio ZV-1, ZV-2, ZV-4.</translation>
    </message>
    <message>
        <source>Pilot o tym numerze seryjnym już zarejestrowany na pozycji </source>
        <comment>64785</comment>
        <translation>Telecomando con questo numero di serie già appreso alla posizione </translation>
    </message>
    <message>
        <source>Dane modułu</source>
        <comment>64786</comment>
        <translation>Dati della centralina</translation>
    </message>
    <message>
        <source>W module ustawiono hasło komunikacji</source>
        <comment>64787</comment>
        <translation>Nella centralina è impostata una password di comunicazione</translation>
    </message>
    <message>
        <source>Aby uzyskać połączenie wpisz to hasło</source>
        <comment>64788</comment>
        <translation>Inserire questa password per connettersi</translation>
    </message>
    <message>
        <source>impulsowy</source>
        <comment>64789</comment>
        <translation>impulsivo</translation>
    </message>
    <message>
        <source>monostabilny</source>
        <comment>64790</comment>
        <translation>monostabile</translation>
    </message>
    <message>
        <source>bistabilny</source>
        <comment>64791</comment>
        <translation>bistabile</translation>
    </message>
    <message>
        <source>typ</source>
        <comment>64792</comment>
        <translation>modo</translation>
    </message>
    <message>
        <source>Dane pilota wczytano.</source>
        <comment>64793</comment>
        <translation>Dati del telecomando letti.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowego pilota.</source>
        <comment>64794</comment>
        <translation>Nessuno spazio per un nuovo telecomando.</translation>
    </message>
    <message>
        <source>Stan</source>
        <comment>64795</comment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Wyjścia sterowane pilotem</source>
        <comment>64796</comment>
        <translation>Uscite comandate dal telecomando</translation>
    </message>
    <message>
        <source>Domyślna konfiguracja</source>
        <comment>64797</comment>
        <translation>Configurazione predefinita</translation>
    </message>
    <message>
        <source>Zamykanie programu</source>
        <comment>64798</comment>
        <translation>Chiusura del programma</translation>
    </message>
    <message>
        <source>Nie zapisano zmian w danych do modułu.</source>
        <comment>64799</comment>
        <translation>Le modifiche ai dati non sono state scritte nella centralina.</translation>
    </message>
    <message>
        <source>Blokada programowania z przycisków sterownika</source>
        <comment>64800</comment>
        <translation>Blocco programmazione dai tasti della centralina</translation>
    </message>
    <message>
        <source>Wejście AL</source>
        <comment>64801</comment>
        <translation>Ingresso AL</translation>
    </message>
    <message>
        <source>Wejście AR</source>
        <comment>64802</comment>
        <translation>Ingresso AR</translation>
    </message>
    <message>
        <source>Wyjście LV</source>
        <comment>64803</comment>
        <translation>Uscita LV</translation>
    </message>
    <message>
        <source>Odbiór</source>
        <comment>64804</comment>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Ostatnio odebrany pilot</source>
        <comment>64805</comment>
        <translation>Ultimo telecomando ricevuto</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <comment>64806</comment>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>Zapis do modułu</source>
        <comment>64807</comment>
        <translation>Scrittura nella centralina</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <comment>64808</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Pilot</source>
        <comment>64809</comment>
        <translation>Telecomando</translation>
    </message>
    <message>
        <source>Usuń pilot</source>
        <comment>64810</comment>
        <translation>Elimina telecomando</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w module?</source>
        <comment>64811</comment>
        <translation>Cancellare tutti i telecomandi nella centralina?</translation>
    </message>
    <message>
        <source>Zapisać dane wszystkich pilotów?</source>
        <comment>64812</comment>
        <translation>Scrivere i dati di tutti i telecomandi?</translation>
    </message>
    <message>
        <source>Wprowadzono błędne hasło.</source>
        <comment>64813</comment>
        <translation>Password errata.</translation>
    </message>
    <message>
        <source>Bat.</source>
        <comment>64814</comment>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>Wzór</source>
        <comment>64815</comment>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Restartuj</source>
        <comment>64816</comment>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Lingua del programma</translation>
    </message>
    <message>
        <source>Katalog danych</source>
        <comment>64818</comment>
        <translation>Cartella dati</translation>
    </message>
    <message>
        <source>domyślny</source>
        <comment>64819</comment>
        <translation>predefinita</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>IT</translation>
    </message>
    <message>
        <source>Rozł. bateria</source>
        <comment>64821</comment>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Pobierz dane</source>
        <comment>64822</comment>
        <translation>Leggi dati</translation>
    </message>
    <message>
        <source>Wyślij dane</source>
        <comment>64823</comment>
        <translation>Invia dati</translation>
    </message>
    <message>
        <source>Połącz/rozłącz</source>
        <comment>64824</comment>
        <translation>Connetti/disconnetti</translation>
    </message>
    <message>
        <source>Lp.</source>
        <comment>64825</comment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Wyjście 1</source>
        <comment>64826</comment>
        <translation>Uscita 1</translation>
    </message>
    <message>
        <source>Lista pilotów</source>
        <comment>64827</comment>
        <translation>Elenco telecomandi</translation>
    </message>
    <message>
        <source>Hasło komunikacji</source>
        <comment>64828</comment>
        <translation>Password di comunicazione</translation>
    </message>
    <message>
        <source>Wyjście 2</source>
        <comment>64829</comment>
        <translation>Uscita 2</translation>
    </message>
    <message>
        <source>Wyjście 3</source>
        <comment>64830</comment>
        <translation>Uscita 3</translation>
    </message>
    <message>
        <source>Wyjście 4</source>
        <comment>64831</comment>
        <translation>Uscita 4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <comment>64832</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja.</source>
        <comment>64833</comment>
        <translation>Versione non supportata.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>64834</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>poz.</source>
        <comment>64835</comment>
        <translation>pos.</translation>
    </message>
    <message>
        <source>Połączono z</source>
        <comment>64836</comment>
        <translation>Connesso a</translation>
    </message>
    <message>
        <source>POŁĄCZENIE</source>
        <comment>64837</comment>
        <translation>CONNESSIONE</translation>
    </message>
    <message>
        <source>Zrezygnuj</source>
        <comment>64838</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wpisz hasło jeszcze raz</source>
        <comment>64839</comment>
        <translation>Reinserire la password</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu do programu</source>
        <comment>64840</comment>
        <translation>Inserire la password di accesso al programma</translation>
    </message>
    <message>
        <source>Hasło dostępu do programu</source>
        <comment>64841</comment>
        <translation>Password di accesso al programma</translation>
    </message>
    <message>
        <source>Klucz szyfrowania plików</source>
        <comment>64842</comment>
        <translation>Chiave di cifratura dei file</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <comment>64843</comment>
        <translation>IMPORTAZIONE</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <comment>64844</comment>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Zaktualizuj program DE zozi.</source>
        <comment>64845</comment>
        <translation>Aggiornare il programma DE zozi.</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <comment>64846</comment>
        <translation>Cambio della lingua del programma</translation>
    </message>
    <message>
        <source>Aby wprowadzić zmiany należy ponownie uruchomić aplikację</source>
        <comment>64847</comment>
        <translation>Riavviare il programma per applicare le modifiche</translation>
    </message>
    <message>
        <source>O programie</source>
        <comment>64848</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <comment>64849</comment>
        <translation>Porta RS-232</translation>
    </message>
    <message>
        <source>Następny</source>
        <comment>64850</comment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <comment>64851</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <comment>64852</comment>
        <translation>Connessione</translation>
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
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <comment>64856</comment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Wersja</source>
        <comment>64857</comment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>nr seryjny</source>
        <comment>64858</comment>
        <translation>n. di serie</translation>
    </message>
    <message>
        <source>Dodawanie pilotów</source>
        <comment>64859</comment>
        <translation>Apprendimento telecomandi</translation>
    </message>
    <message>
        <source>Pilot już wczytany</source>
        <comment>64860</comment>
        <translation>Telecomando già appreso</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk lub wpisz nr seryjny pilota</source>
        <comment>64861</comment>
        <translation>Premere un tasto qualsiasi o inserire il n. di serie del telecomando</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk pilota</source>
        <comment>64862</comment>
        <translation>Premere un tasto qualsiasi del telecomando</translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>64863</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <comment>64874</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <comment>64875</comment>
        <translation>Tempo di attivazione</translation>
    </message>
    <message>
        <source>nowy</source>
        <comment>64876</comment>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <comment>64877</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <comment>64878</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <comment>64879</comment>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku.</source>
        <comment>64880</comment>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów nie został ukończony.</source>
        <comment>64881</comment>
        <translation>Lettura dell&apos;elenco telecomandi non completata.</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja sterownika: program nie otworzyłby tego pliku. Nie zapisano.</source>
        <comment>64882</comment>
        <translation>Versione della centralina non supportata: il programma non potrebbe aprire questo file. Non salvato.</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program.</source>
        <comment>64883</comment>
        <translation>La porta è occupata da un altro programma.</translation>
    </message>
    <message>
        <source>Nie ma takiego portu.</source>
        <comment>64884</comment>
        <translation>Questa porta non esiste.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Nessun permesso per la porta (serve il gruppo %s).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu.</source>
        <comment>64886</comment>
        <translation>Nessun permesso per la porta.</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <comment>64890</comment>
        <translation>Identificativo</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>64891</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Plik projektu</source>
        <comment>64892</comment>
        <translation>File di progetto</translation>
    </message>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>Tasto %d</translation>
    </message>
    <message>
        <source>Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.</source>
        <comment>64894</comment>
        <translation>Impossibile salvare la copia di backup. I dati non sono stati inviati.</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <comment>64895</comment>
        <translation>Copie di backup</translation>
    </message>
    <message>
        <source>Zmiany w module</source>
        <comment>64896</comment>
        <translation>Modifiche nella centralina</translation>
    </message>
    <message>
        <source>Brak zmian. Nic nie zostało wysłane.</source>
        <comment>64901</comment>
        <translation>Nessuna modifica. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <comment>64902</comment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <comment>64903</comment>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <comment>64904</comment>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <comment>64905</comment>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Port %s jest niedostępny, użyto tego samego adaptera na %s.</source>
        <comment>64906</comment>
        <translation>La porta %s non è disponibile, è stato usato lo stesso adattatore su %s.</translation>
    </message>
    <message>
        <source>Odczyt listy przed zapisem</source>
        <comment>64907</comment>
        <translation>Leggi l&apos;elenco prima della scrittura</translation>
    </message>
    <message>
        <source>Pokazuj zmiany przed zapisem</source>
        <comment>64908</comment>
        <translation>Mostra le modifiche prima della scrittura</translation>
    </message>
    <message>
        <source>Wszystkie moduły</source>
        <comment>64909</comment>
        <translation>Tutte le centraline</translation>
    </message>
    <message>
        <source>dodany</source>
        <comment>64910</comment>
        <translation>aggiunto</translation>
    </message>
    <message>
        <source>usunięty</source>
        <comment>64911</comment>
        <translation>eliminato</translation>
    </message>
    <message>
        <source>zmieniony</source>
        <comment>64912</comment>
        <translation>modificato</translation>
    </message>
    <message>
        <source>Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym kluczem:</source>
        <comment>64913</comment>
        <translation>Non è stato possibile cifrare questi file con la nuova chiave; si aprono solo con la vecchia chiave:</translation>
    </message>
    <message>
        <source>Zmiana klucza plików</source>
        <comment>64914</comment>
        <translation>Cambio chiave dei file</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <comment>64920</comment>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Piloty</source>
        <comment>64921</comment>
        <translation>Telecomandi</translation>
    </message>
    <message>
        <source>(nie można odczytać)</source>
        <comment>64922</comment>
        <translation>(illeggibile)</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony albo zapisany innym kluczem pliku.</source>
        <comment>64940</comment>
        <translation>Il file è danneggiato o è stato salvato con un&apos;altra chiave dei file.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.</source>
        <comment>64941</comment>
        <translation>Il file di progetto è danneggiato. Telecomandi letti: %d su %d.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.</source>
        <comment>64942</comment>
        <translation>Il file di progetto è danneggiato e non indica il numero di telecomandi. Telecomandi letti: %d.</translation>
    </message>
    <message>
        <source>Zapis zastąpi całą listę w module: piloty, których brak na tej liście, zostaną z modułu usunięte. Wysłać mimo to?</source>
        <comment>64943</comment>
        <translation>La scrittura sostituisce l&apos;intero elenco nella centralina: i telecomandi assenti da questo elenco verranno eliminati dalla centralina. Inviare comunque?</translation>
    </message>
    <message>
        <source>przesunięte</source>
        <comment>64944</comment>
        <translation>spostati</translation>
    </message>
    <message>
        <source>Plik językowy %s jest uszkodzony. Program używa tekstów polskich; wybierz inny język lub zainstaluj program ponownie.</source>
        <comment>64950</comment>
        <translation>Il file di lingua %s è danneggiato. Il programma usa i testi polacchi; scegliere un&apos;altra lingua o reinstallare il programma.</translation>
    </message>
    <message>
        <source>Plik językowy jest uszkodzony.</source>
        <comment>64951</comment>
        <translation>Il file di lingua è danneggiato.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano z pliku %n pilotów.</source>
        <comment>64772</comment>
        <translation>
            <numerusform>%n telecomando letto dal file.</numerusform>
            <numerusform>%n telecomandi letti dal file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>%n nuovo telecomando aggiunto.</numerusform>
            <numerusform>%n nuovi telecomandi aggiunti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dodanych pilotów</source>
        <comment>64897</comment>
        <translation>
            <numerusform>%n telecomando aggiunto</numerusform>
            <numerusform>%n telecomandi aggiunti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n usuniętych pilotów</source>
        <comment>64898</comment>
        <translation>
            <numerusform>%n telecomando eliminato</numerusform>
            <numerusform>%n telecomandi eliminati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych pilotów</source>
        <comment>64899</comment>
        <translation>
            <numerusform>%n telecomando modificato</numerusform>
            <numerusform>%n telecomandi modificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych ustawień</source>
        <comment>64900</comment>
        <translation>
            <numerusform>%n impostazione modificata</numerusform>
            <numerusform>%n impostazioni modificate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…oraz %n innych plików</source>
        <comment>64915</comment>
        <translation>
            <numerusform>…e %n altro file</numerusform>
            <numerusform>…e altri %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n przesuniętych pilotów</source>
        <comment>64945</comment>
        <translation>
            <numerusform>%n telecomando spostato</numerusform>
            <numerusform>%n telecomandi spostati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w górę listy</source>
        <comment>64946</comment>
        <translation>
            <numerusform>%n telecomando spostato in su di %d pos.</numerusform>
            <numerusform>%n telecomandi spostati in su di %d pos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w dół listy</source>
        <comment>64947</comment>
        <translation>
            <numerusform>%n telecomando spostato in giù di %d pos.</numerusform>
            <numerusform>%n telecomandi spostati in giù di %d pos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Czas działania wyjścia %d</source>
        <comment>64968</comment>
        <translation>Tempo di attivazione uscita %d</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją ponownie.</source>
        <comment>64927</comment>
        <translation>L&apos;elenco telecomandi è incompleto: la lettura dalla centralina è stata interrotta. Rileggere l&apos;elenco.</translation>
    </message>
    <message>
        <source>lista pilotów niepełna</source>
        <comment>64928</comment>
        <translation>elenco telecomandi incompleto</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna, bo jej odczyt z modułu został przerwany. Piloty, których na niej brak, zostaną skasowane w module. Wysłać ją mimo to?</source>
        <comment>64929</comment>
        <translation>L&apos;elenco telecomandi è incompleto perché la lettura dalla centralina è stata interrotta. I telecomandi assenti dall&apos;elenco verranno eliminati dalla centralina. Inviarlo comunque?</translation>
    </message>
    <message>
        <source>Zapis listy pilotów został przerwany. Moduł może teraz przechowywać część nowej i część poprzedniej listy. Odczytaj listę z modułu albo wyślij dane ponownie.</source>
        <comment>64930</comment>
        <translation>La scrittura dell&apos;elenco telecomandi è stata interrotta. Ora la centralina può contenere in parte il nuovo elenco e in parte quello precedente. Leggere l&apos;elenco dalla centralina o inviare di nuovo i dati.</translation>
    </message>
    <message>
        <source>Lista pilotów modułu nie została odczytana. Zapis skasuje w nim piloty: %d</source>
        <comment>64931</comment>
        <translation>L&apos;elenco telecomandi della centralina non è stato letto. La scrittura eliminerà dalla centralina i telecomandi: %d</translation>
    </message>
    <message>
        <source>Wiersz %d: niedomknięty lub zbędny cudzysłów.</source>
        <comment>64952</comment>
        <translation>Riga %d: virgolette non chiuse o in eccesso.</translation>
    </message>
    <message>
        <source>Wiersz %d: oczekiwane pola to %s.</source>
        <comment>64953</comment>
        <translation>Riga %d: i campi previsti sono %s.</translation>
    </message>
    <message>
        <source>Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).</source>
        <comment>64954</comment>
        <translation>Riga %d, colonna %s: valore «%s» non ammesso (ammessi: %s).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa „%s” ma więcej niż %d znaków.</source>
        <comment>64955</comment>
        <translation>Riga %d: il nome «%s» supera i %d caratteri.</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.</source>
        <comment>64956</comment>
        <translation>Riga %d: il nome contiene un carattere che la centralina non può memorizzare: %s.</translation>
    </message>
    <message>
        <source>Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.</source>
        <comment>64957</comment>
        <translation>Il file non è codificato né in UTF-8 né in windows-1250.</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d wierszy).</source>
        <comment>64958</comment>
        <translation>Il file è troppo grande per un elenco telecomandi (oltre %d MB o oltre %d righe).</translation>
    </message>
    <message>
        <source>Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z nazwami skróconymi do %d znaków?</source>
        <comment>64959</comment>
        <translation>I nomi nelle righe %s superano i %d caratteri. Aggiungere i telecomandi con i nomi accorciati a %d caratteri?</translation>
    </message>
    <message>
        <source>Na porcie %s jest teraz inny adapter, użyto zapamiętanego adaptera na %s.</source>
        <comment>64960</comment>
        <translation>Sulla porta %s ora c&apos;è un altro adattatore, è stato usato l&apos;adattatore memorizzato su %s.</translation>
    </message>
    <message>
        <source>Plik zapisany innym kluczem pliku albo niebędący projektem.</source>
        <comment>64996</comment>
        <translation>Salvato con un&apos;altra chiave dei file o non è un file di progetto.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony.</source>
        <comment>64997</comment>
        <translation>Il file è danneggiato.</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku.</source>
        <comment>64998</comment>
        <translation>Accesso al file negato.</translation>
    </message>
    <message>
        <source>Ostatnie projekty</source>
        <comment>65026</comment>
        <translation>Progetti recenti</translation>
    </message>
    <message>
        <source>Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.</source>
        <comment>65027</comment>
        <translation>Il file %s non esiste più. È stato rimosso dall&apos;elenco dei progetti recenti.</translation>
    </message>
    <message>
        <source>Brak ostatnich projektów</source>
        <comment>65028</comment>
        <translation>Nessun progetto recente</translation>
    </message>
    <message>
        <source>brak portu</source>
        <comment>65029</comment>
        <translation>nessuna porta</translation>
    </message>
    <message>
        <source>Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.</source>
        <comment>65030</comment>
        <translation>Scegliere una porta dall&apos;elenco o digitare il nome o il percorso del dispositivo.</translation>
    </message>
    <message>
        <source>Dziennik łącza</source>
        <comment>65031</comment>
        <translation>Registro della connessione</translation>
    </message>
    <message>
        <source>Dziennik pomocniczy</source>
        <comment>65032</comment>
        <translation>Registro ausiliario</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <comment>65033</comment>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <comment>65034</comment>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>Łączenie z modułem na porcie %s…</source>
        <comment>65041</comment>
        <translation>Connessione alla centralina sulla porta %s…</translation>
    </message>
    <message>
        <source>Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie modułu, wybór portu i prędkość transmisji (19200 bodów).</source>
        <comment>65042</comment>
        <translation>Nessuna risposta dalla centralina sulla porta %s. Controllare il cavo, l&apos;alimentazione della centralina, la porta scelta e la velocità di trasmissione (19200 baud).</translation>
    </message>
    <message>
        <source>Odczyt zacznie się, gdy moduł odpowie.</source>
        <comment>65043</comment>
        <translation>La lettura inizierà quando la centralina risponde.</translation>
    </message>
    <message>
        <source>Zapis zacznie się, gdy moduł odpowie.</source>
        <comment>65044</comment>
        <translation>La scrittura inizierà quando la centralina risponde.</translation>
    </message>
    <message>
        <source>Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy moduł odpowie.</source>
        <comment>65045</comment>
        <translation>Il comando è stato annullato: premere di nuovo il pulsante quando la centralina risponde.</translation>
    </message>
    <message>
        <source>Odczytano konfigurację modułu.</source>
        <comment>65046</comment>
        <translation>Configurazione della centralina letta.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pilotów.</source>
        <comment>65047</comment>
        <translation>
            <numerusform>%n telecomando letto.</numerusform>
            <numerusform>%n telecomandi letti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano konfigurację w module.</source>
        <comment>65048</comment>
        <translation>Configurazione scritta nella centralina.</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano w module %n pilotów.</source>
        <comment>65049</comment>
        <translation>
            <numerusform>%n telecomando scritto nella centralina.</numerusform>
            <numerusform>%n telecomandi scritti nella centralina.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano plik „%s”.</source>
        <comment>65050</comment>
        <translation>File «%s» salvato.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo zapisu albo wybierz inny folder.</source>
        <comment>65051</comment>
        <translation>Il file «%s» non è stato salvato. Controllare lo spazio libero sul disco e i permessi di scrittura o scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65052</comment>
        <translation>La lettura dalla centralina è stata interrotta. Controllare la connessione e premere di nuovo «%s».</translation>
    </message>
    <message>
        <source>Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65053</comment>
        <translation>La scrittura nella centralina è stata interrotta. Controllare la connessione e premere di nuovo «%s».</translation>
    </message>
    <message>
        <source>Nie dodano żadnego pilota. Popraw plik albo wybierz inny i zaimportuj ponownie.</source>
        <comment>65054</comment>
        <translation>Nessun telecomando aggiunto. Correggere il file o sceglierne un altro e importare di nuovo.</translation>
    </message>
    <message>
        <source>Miga przy każdej odpowiedzi modułu.</source>
        <comment>65055</comment>
        <translation>Lampeggia a ogni risposta della centralina.</translation>
    </message>
    <message>
        <source>Zmiany od ostatniego zapisu: %s.</source>
        <comment>65056</comment>
        <translation>Modifiche dall&apos;ultimo salvataggio: %s.</translation>
    </message>
    <message>
        <source>konfiguracja odczytana z modułu</source>
        <comment>65057</comment>
        <translation>configurazione letta dalla centralina</translation>
    </message>
    <message>
        <source>lista pilotów odczytana z modułu</source>
        <comment>65058</comment>
        <translation>elenco telecomandi letto dalla centralina</translation>
    </message>
    <message>
        <source>dane wysłane do modułu</source>
        <comment>65059</comment>
        <translation>dati inviati alla centralina</translation>
    </message>
    <message>
        <source>Twoje zmiany</source>
        <comment>65060</comment>
        <translation>modifiche dell&apos;utente</translation>
    </message>
    <message numerus="yes">
        <source>Zapis sprawdzony: %n pilotów</source>
        <comment>64969</comment>
        <translation>
            <numerusform>Scrittura verificata: %n telecomando</numerusform>
            <numerusform>Scrittura verificata: %n telecomandi</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapis konfiguracji sprawdzony.</source>
        <comment>64970</comment>
        <translation>Scrittura della configurazione verificata.</translation>
    </message>
    <message>
        <source>Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s</source>
        <comment>64971</comment>
        <translation>I dati riletti dopo la scrittura differiscono da quelli inviati nelle posizioni: %s</translation>
    </message>
    <message>
        <source>Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).</source>
        <comment>64972</comment>
        <translation>La configurazione riletta dopo la scrittura differisce da quella inviata (byte: %s).</translation>
    </message>
    <message>
        <source>Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od pozycji %d.</source>
        <comment>64973</comment>
        <translation>Telecomandi già scritti nella centralina: %d. La scrittura riprende dalla posizione %d.</translation>
    </message>
    <message>
        <source>Lista w module nie zaczyna się od pilotów projektu: zapisywane są wszystkie piloty.</source>
        <comment>64974</comment>
        <translation>L&apos;elenco nella centralina non inizia con i telecomandi del progetto: vengono scritti tutti i telecomandi.</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <comment>65011</comment>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>filtruj</source>
        <comment>65012</comment>
        <translation>filtra</translation>
    </message>
    <message>
        <source>Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst</source>
        <comment>65013</comment>
        <translation>Mostra solo i telecomandi il cui numero di serie o nome contiene il testo cercato</translation>
    </message>
    <message>
        <source>Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk zachowuje dotychczasowe wyjścia.</source>
        <comment>65014</comment>
        <translation>La centralina %s non ha le uscite: %s. Uscite disponibili: %s. Il tasto mantiene le uscite attuali.</translation>
    </message>
    <message>
        <source>Nazwa: najwyżej %d znaków</source>
        <comment>65015</comment>
        <translation>Nome: max %d caratteri</translation>
    </message>
    <message>
        <source>Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.</source>
        <comment>65016</comment>
        <translation>Il nome può avere al massimo %d caratteri: i caratteri in eccesso non sono stati accettati.</translation>
    </message>
    <message numerus="yes">
        <source>Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy zapisie do modułu („%s”). Potem można dodać nowe piloty.</source>
        <comment>65017</comment>
        <translation>
            <numerusform>%n telecomando contrassegnato per l&apos;eliminazione: il suo posto si libererà con la scrittura nella centralina («%s»). Poi si possono aggiungere nuovi telecomandi.</numerusform>
            <numerusform>%n telecomandi contrassegnati per l&apos;eliminazione: i loro posti si libereranno con la scrittura nella centralina («%s»). Poi si possono aggiungere nuovi telecomandi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>65061</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Pilot odebrany. Teraz puść przycisk i zaczekaj</source>
        <comment>64986</comment>
        <translation>Telecomando ricevuto. Ora rilasciare il tasto e attendere</translation>
    </message>
    <message>
        <source>Teraz naciśnij ponownie przycisk tego samego pilota</source>
        <comment>64987</comment>
        <translation>Ora premere di nuovo il tasto dello stesso telecomando</translation>
    </message>
    <message>
        <source>Szukaj we wszystkich projektach</source>
        <comment>65076</comment>
        <translation>Cerca in tutti i progetti</translation>
    </message>
    <message>
        <source>Szukaj pilota</source>
        <comment>65077</comment>
        <translation>Cerca telecomando</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>65078</comment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <comment>65079</comment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Numer seryjny pilota (same cyfry) albo fragment jego nazwy</source>
        <comment>65080</comment>
        <translation>Numero di serie del telecomando (solo cifre) o parte del nome</translation>
    </message>
    <message>
        <source>Przeszukano plików: %d z %d</source>
        <comment>65081</comment>
        <translation>File esaminati: %d di %d</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n pilotów.</source>
        <comment>65082</comment>
        <translation>
            <numerusform>%n telecomando trovato.</numerusform>
            <numerusform>%n telecomandi trovati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie otwarto %n plików.</source>
        <comment>65083</comment>
        <translation>
            <numerusform>%n file non aperto.</numerusform>
            <numerusform>%n file non aperti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.</source>
        <comment>65084</comment>
        <translation>Telecomando non trovato in nessun progetto né copia di backup.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <comment>65085</comment>
        <translation>Ricerca interrotta.</translation>
    </message>
    <message>
        <source>kopia zapasowa z %s</source>
        <comment>65086</comment>
        <translation>copia di backup del %s</translation>
    </message>
    <message>
        <source>Dodaj folder</source>
        <comment>65087</comment>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Usuń folder</source>
        <comment>65088</comment>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>65089</comment>
        <translation>Centralina</translation>
    </message>
    <message>
        <source>Przyciski</source>
        <comment>65090</comment>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis odczytem z modułu</source>
        <comment>65091</comment>
        <translation>Verifica la scrittura rileggendo dalla centralina</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i pozycje do wyczyszczenia są jak przed zapisem.</source>
        <comment>65092</comment>
        <translation>La centralina ha confermato %d di %d telecomandi. Le altre posizioni del suo elenco e le posizioni da cancellare restano come prima della scrittura.</translation>
    </message>
    <message>
        <source>Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij dane” zapisze je ponownie.</source>
        <comment>65093</comment>
        <translation>Questi telecomandi restano contrassegnati come non scritti: il prossimo «Invia dati» li scriverà di nuovo.</translation>
    </message>
    <message>
        <source>Moduł potwierdził zapis, ale odczyt sprawdzający został przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i naciśnij „%s”, aby zobaczyć, co moduł zawiera.</source>
        <comment>65035</comment>
        <translation>La centralina ha confermato la scrittura, ma la rilettura di verifica è stata interrotta, quindi la scrittura non è verificata. Controllare la connessione e premere «%s» per vedere cosa contiene la centralina.</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <comment>65094</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ponów</source>
        <comment>65095</comment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cofnij: %s</source>
        <comment>65096</comment>
        <translation>Annulla: %s</translation>
    </message>
    <message>
        <source>Ponów: %s</source>
        <comment>65097</comment>
        <translation>Ripeti: %s</translation>
    </message>
    <message>
        <source>numer seryjny pilota na pozycji %d</source>
        <comment>65098</comment>
        <translation>numero di serie del telecomando alla posizione %d</translation>
    </message>
    <message>
        <source>nazwa pilota na pozycji %d</source>
        <comment>65099</comment>
        <translation>nome del telecomando alla posizione %d</translation>
    </message>
    <message>
        <source>przycisk %d pilota na pozycji %d</source>
        <comment>65100</comment>
        <translation>tasto %d del telecomando alla posizione %d</translation>
    </message>
    <message>
        <source>usunięcie pilota %s</source>
        <comment>65101</comment>
        <translation>eliminazione del telecomando %s</translation>
    </message>
    <message>
        <source>wybór wzorca: pilot na pozycji %d</source>
        <comment>65102</comment>
        <translation>scelta del modello: telecomando alla posizione %d</translation>
    </message>
    <message>
        <source>dodanie usłyszanego pilota %s</source>
        <comment>65103</comment>
        <translation>aggiunta del telecomando ricevuto %s</translation>
    </message>
    <message>
        <source>dodanie pilota na pozycji %d</source>
        <comment>65104</comment>
        <translation>aggiunta di un telecomando alla posizione %d</translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku</source>
        <comment>65105</comment>
        <translation>
            <numerusform>importazione di %n telecomando da file</numerusform>
            <numerusform>importazione di %n telecomandi da file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku CSV</source>
        <comment>65106</comment>
        <translation>
            <numerusform>importazione di %n telecomando da file CSV</numerusform>
            <numerusform>importazione di %n telecomandi da file CSV</numerusform>
        </translation>
    </message>
    <message>
        <source>zmiana pola „%s”</source>
        <comment>65107</comment>
        <translation>modifica del campo «%s»</translation>
    </message>
    <message numerus="yes">
        <source>usunięcie %n pilotów</source>
        <comment>65121</comment>
        <translation>
            <numerusform>eliminazione di %n telecomando</numerusform>
            <numerusform>eliminazione di %n telecomandi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wklejenie %n pilotów</source>
        <comment>65122</comment>
        <translation>
            <numerusform>incolla %n telecomando</numerusform>
            <numerusform>incolla %n telecomandi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>przycisk %d dla %n pilotów</source>
        <comment>65123</comment>
        <translation>
            <numerusform>tasto %d per %n telecomando</numerusform>
            <numerusform>tasto %d per %n telecomandi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunąć %n zaznaczonych pilotów?</source>
        <comment>65124</comment>
        <translation>
            <numerusform>Eliminare %n telecomando selezionato?</numerusform>
            <numerusform>Eliminare %n telecomandi selezionati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Usuń piloty</source>
        <comment>65125</comment>
        <translation>Elimina telecomandi</translation>
    </message>
    <message>
        <source>Wklejanie pilotów</source>
        <comment>65126</comment>
        <translation>Incolla telecomandi</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n pilotów o numerach seryjnych już obecnych na liście.</source>
        <comment>65127</comment>
        <translation>
            <numerusform>%n telecomando saltato: il suo numero di serie è già nell&apos;elenco.</numerusform>
            <numerusform>%n telecomandi saltati: i loro numeri di serie sono già nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista jest pełna: nie dodano %n pilotów.</source>
        <comment>65128</comment>
        <translation>
            <numerusform>L&apos;elenco è pieno: %n telecomando non aggiunto.</numerusform>
            <numerusform>L&apos;elenco è pieno: %n telecomandi non aggiunti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schowek nie zawiera wierszy listy pilotów.</source>
        <comment>65129</comment>
        <translation>Gli appunti non contengono righe di un elenco telecomandi.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <comment>65140</comment>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>Kropka po numerze: pozycja zajęta w module.</source>
        <comment>65141</comment>
        <translation>Punto dopo il numero: posizione occupata nella centralina.</translation>
    </message>
    <message>
        <source>Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z nazwą skróconą do %d znaków?</source>
        <comment>65142</comment>
        <translation>Il nome nella riga %s supera i %d caratteri. Aggiungere il telecomando con il nome accorciato a %d caratteri?</translation>
    </message>
    <message>
        <source>Plik „%s” został zmieniony na dysku przez inny program lub inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo to i zastąpić tamte zmiany?</source>
        <comment>65130</comment>
        <translation>Il file «%s» è stato modificato sul disco da un altro programma o da un&apos;altra persona da quando è stato aperto o salvato qui. Salvarlo comunque e sostituire quelle modifiche?</translation>
    </message>
    <message>
        <source>Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się ani starym kluczem, ani bez klucza. Zostały bez zmian:</source>
        <comment>65131</comment>
        <translation>Questi file non sono stati cifrati con la nuova chiave: non si aprono né con la vecchia chiave né senza chiave. Sono stati lasciati invariati:</translation>
    </message>
    <message>
        <source>Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.</source>
        <comment>65150</comment>
        <translation>È in corso una trasmissione con la centralina: il progetto potrà essere modificato solo al suo termine.</translation>
    </message>
    <message>
        <source>Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. Wysłać dane projektu do podłączonego modułu?</source>
        <comment>65151</comment>
        <translation>Questo progetto è stato letto dalla centralina %s, ma è collegata la centralina %s. Inviare i dati del progetto alla centralina collegata?</translation>
    </message>
    <message>
        <source>Odczyt listy do kopii zapasowej: %d z %d</source>
        <comment>65152</comment>
        <translation>Lettura dell&apos;elenco per la copia di backup: %d di %d</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów: %d z %d</source>
        <comment>65153</comment>
        <translation>Lettura dell&apos;elenco telecomandi: %d di %d</translation>
    </message>
    <message>
        <source>Zapis listy pilotów: %d z %d</source>
        <comment>65154</comment>
        <translation>Scrittura dell&apos;elenco telecomandi: %d di %d</translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu: %d z %d</source>
        <comment>65155</comment>
        <translation>Verifica della scrittura: %d di %d</translation>
    </message>
    <message>
        <source>Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)</source>
        <comment>65156</comment>
        <translation>Lascia i telecomandi nelle loro posizioni (la scrittura richiede circa %d s anziché %d s)</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta jego listę od początku do pierwszej różnicy i zapisze resztę.</source>
        <comment>65157</comment>
        <translation>La centralina ha confermato %d di %d telecomandi. Il prossimo «Invia dati» leggerà il suo elenco dall&apos;inizio fino alla prima differenza e scriverà il resto.</translation>
    </message>
    <message>
        <source>włączone</source>
        <comment>65160</comment>
        <translation>attivo</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <comment>65161</comment>
        <translation>non attivo</translation>
    </message>
    <message>
        <source>stan nieznany</source>
        <comment>65162</comment>
        <translation>stato sconosciuto</translation>
    </message>
</context>
</TS>
