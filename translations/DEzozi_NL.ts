<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="pl">
<context>
    <name>TFORM1</name>
    <message>
        <source>Pokaż hasło</source>
        <comment>MBB_SEE.Hint</comment>
        <translation>Wachtwoord tonen</translation>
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
        <translation>Tests</translation>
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
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Port szeregowy tylko dla tego uruchomienia.</source>
        <comment>CommandLine.port</comment>
        <translation>Seriële poort alleen voor deze start.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <comment>CommandLine.portValue</comment>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>Widoki serwisowe (tylko jako pierwszy argument).</source>
        <comment>CommandLine.serw</comment>
        <translation>Serviceweergaven (alleen als eerste argument).</translation>
    </message>
</context>
<context>
    <name>TFORMBACKUPS</name>
    <message>
        <source>Data</source>
        <comment>TV_backups.Columns0</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>TV_backups.Columns1</comment>
        <translation>Besturing</translation>
    </message>
</context>
<context>
    <name>TFORMCHANGES</name>
    <message>
        <source>Zmiana</source>
        <comment>TV_changes.Columns0</comment>
        <translation>Wijziging</translation>
    </message>
    <message>
        <source>Pilot / ustawienie</source>
        <comment>TV_changes.Columns1</comment>
        <translation>Handzender / instelling</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <comment>TV_changes.Columns2</comment>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Nie znaleziono plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Geen taalbestanden gevonden.</translation>
    </message>
</context>
<context>
    <name>TFORMLOGI</name>
    <message>
        <source>Logi</source>
        <comment>FormLogi.Caption</comment>
        <translation>Logboek</translation>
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
        <translation>Gegevens niet op schijf opgeslagen.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <comment>64769</comment>
        <translation>Programma sluiten</translation>
    </message>
    <message>
        <source>Zapisz na dysk</source>
        <comment>64770</comment>
        <translation>Op schijf opslaan</translation>
    </message>
    <message>
        <source>Import pilotów</source>
        <comment>64771</comment>
        <translation>Handzenders importeren</translation>
    </message>
    <message>
        <source>Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.</source>
        <comment>64784</comment>
        <translation>Programma voor het configureren van radiobesturingen ZV-1, ZV-2, ZV-4.</translation>
    </message>
    <message>
        <source>Pilot o tym numerze seryjnym już zarejestrowany na pozycji </source>
        <comment>64785</comment>
        <translation>Handzender met dit serienummer al ingeleerd op positie </translation>
    </message>
    <message>
        <source>Dane modułu</source>
        <comment>64786</comment>
        <translation>Gegevens van de besturing</translation>
    </message>
    <message>
        <source>W module ustawiono hasło komunikacji</source>
        <comment>64787</comment>
        <translation>In de besturing is een communicatiewachtwoord ingesteld</translation>
    </message>
    <message>
        <source>Aby uzyskać połączenie wpisz to hasło</source>
        <comment>64788</comment>
        <translation>Voer dit wachtwoord in om te verbinden</translation>
    </message>
    <message>
        <source>impulsowy</source>
        <comment>64789</comment>
        <translation>impuls</translation>
    </message>
    <message>
        <source>monostabilny</source>
        <comment>64790</comment>
        <translation>monostabiel</translation>
    </message>
    <message>
        <source>bistabilny</source>
        <comment>64791</comment>
        <translation>bistabiel</translation>
    </message>
    <message>
        <source>typ</source>
        <comment>64792</comment>
        <translation>modus</translation>
    </message>
    <message>
        <source>Dane pilota wczytano.</source>
        <comment>64793</comment>
        <translation>Gegevens van de handzender gelezen.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowego pilota.</source>
        <comment>64794</comment>
        <translation>Geen ruimte voor een nieuwe handzender.</translation>
    </message>
    <message>
        <source>Stan</source>
        <comment>64795</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Wyjścia sterowane pilotem</source>
        <comment>64796</comment>
        <translation>Uitgangen bediend door de handzender</translation>
    </message>
    <message>
        <source>Domyślna konfiguracja</source>
        <comment>64797</comment>
        <translation>Standaardconfiguratie</translation>
    </message>
    <message>
        <source>Zamykanie programu</source>
        <comment>64798</comment>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Nie zapisano zmian w danych do modułu.</source>
        <comment>64799</comment>
        <translation>Wijzigingen zijn niet naar de besturing geschreven.</translation>
    </message>
    <message>
        <source>Blokada programowania z przycisków sterownika</source>
        <comment>64800</comment>
        <translation>Programmeren via knoppen van de besturing blokkeren</translation>
    </message>
    <message>
        <source>Wejście AL</source>
        <comment>64801</comment>
        <translation>Ingang AL</translation>
    </message>
    <message>
        <source>Wejście AR</source>
        <comment>64802</comment>
        <translation>Ingang AR</translation>
    </message>
    <message>
        <source>Wyjście LV</source>
        <comment>64803</comment>
        <translation>Uitgang LV</translation>
    </message>
    <message>
        <source>Odbiór</source>
        <comment>64804</comment>
        <translation>Ontvangst</translation>
    </message>
    <message>
        <source>Ostatnio odebrany pilot</source>
        <comment>64805</comment>
        <translation>Laatst ontvangen handzender</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <comment>64806</comment>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>Zapis do modułu</source>
        <comment>64807</comment>
        <translation>Schrijven naar besturing</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <comment>64808</comment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Pilot</source>
        <comment>64809</comment>
        <translation>Handzender</translation>
    </message>
    <message>
        <source>Usuń pilot</source>
        <comment>64810</comment>
        <translation>Handzender verwijderen</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w module?</source>
        <comment>64811</comment>
        <translation>Alle handzenders in de besturing wissen?</translation>
    </message>
    <message>
        <source>Zapisać dane wszystkich pilotów?</source>
        <comment>64812</comment>
        <translation>Gegevens van alle handzenders schrijven?</translation>
    </message>
    <message>
        <source>Wprowadzono błędne hasło.</source>
        <comment>64813</comment>
        <translation>Onjuist wachtwoord ingevoerd.</translation>
    </message>
    <message>
        <source>Bat.</source>
        <comment>64814</comment>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>Wzór</source>
        <comment>64815</comment>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>Restartuj</source>
        <comment>64816</comment>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Programmataal</translation>
    </message>
    <message>
        <source>Katalog danych</source>
        <comment>64818</comment>
        <translation>Gegevensmap</translation>
    </message>
    <message>
        <source>domyślny</source>
        <comment>64819</comment>
        <translation>standaard</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>NL</translation>
    </message>
    <message>
        <source>Rozł. bateria</source>
        <comment>64821</comment>
        <translation>Batterij leeg</translation>
    </message>
    <message>
        <source>Pobierz dane</source>
        <comment>64822</comment>
        <translation>Gegevens lezen</translation>
    </message>
    <message>
        <source>Wyślij dane</source>
        <comment>64823</comment>
        <translation>Gegevens verzenden</translation>
    </message>
    <message>
        <source>Połącz/rozłącz</source>
        <comment>64824</comment>
        <translation>Verbinden/verbreken</translation>
    </message>
    <message>
        <source>Lp.</source>
        <comment>64825</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Wyjście 1</source>
        <comment>64826</comment>
        <translation>Uitgang 1</translation>
    </message>
    <message>
        <source>Lista pilotów</source>
        <comment>64827</comment>
        <translation>Handzenderlijst</translation>
    </message>
    <message>
        <source>Hasło komunikacji</source>
        <comment>64828</comment>
        <translation>Communicatiewachtwoord</translation>
    </message>
    <message>
        <source>Wyjście 2</source>
        <comment>64829</comment>
        <translation>Uitgang 2</translation>
    </message>
    <message>
        <source>Wyjście 3</source>
        <comment>64830</comment>
        <translation>Uitgang 3</translation>
    </message>
    <message>
        <source>Wyjście 4</source>
        <comment>64831</comment>
        <translation>Uitgang 4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <comment>64832</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja.</source>
        <comment>64833</comment>
        <translation>Niet-ondersteunde versie.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>64834</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>poz.</source>
        <comment>64835</comment>
        <translation>pos.</translation>
    </message>
    <message>
        <source>Połączono z</source>
        <comment>64836</comment>
        <translation>Verbonden met</translation>
    </message>
    <message>
        <source>POŁĄCZENIE</source>
        <comment>64837</comment>
        <translation>VERBINDING</translation>
    </message>
    <message>
        <source>Zrezygnuj</source>
        <comment>64838</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Wpisz hasło jeszcze raz</source>
        <comment>64839</comment>
        <translation>Voer het wachtwoord opnieuw in</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu do programu</source>
        <comment>64840</comment>
        <translation>Voer het toegangswachtwoord van het programma in</translation>
    </message>
    <message>
        <source>Hasło dostępu do programu</source>
        <comment>64841</comment>
        <translation>Toegangswachtwoord van het programma</translation>
    </message>
    <message>
        <source>Klucz szyfrowania plików</source>
        <comment>64842</comment>
        <translation>Bestandssleutel</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <comment>64843</comment>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <comment>64844</comment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Zaktualizuj program DE zozi.</source>
        <comment>64845</comment>
        <translation>Werk het programma DE zozi bij.</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <comment>64846</comment>
        <translation>Programmataal wijzigen</translation>
    </message>
    <message>
        <source>Aby wprowadzić zmiany należy ponownie uruchomić aplikację</source>
        <comment>64847</comment>
        <translation>Start het programma opnieuw om de wijzigingen toe te passen</translation>
    </message>
    <message>
        <source>O programie</source>
        <comment>64848</comment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <comment>64849</comment>
        <translation>RS-232-poort</translation>
    </message>
    <message>
        <source>Następny</source>
        <comment>64850</comment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <comment>64851</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <comment>64852</comment>
        <translation>Verbinding</translation>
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
        <translation>Kan het bestand niet openen.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <comment>64856</comment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Wersja</source>
        <comment>64857</comment>
        <translation>Versie</translation>
    </message>
    <message>
        <source>nr seryjny</source>
        <comment>64858</comment>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>Dodawanie pilotów</source>
        <comment>64859</comment>
        <translation>Handzenders inleren</translation>
    </message>
    <message>
        <source>Pilot już wczytany</source>
        <comment>64860</comment>
        <translation>Handzender al ingeleerd</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk lub wpisz nr seryjny pilota</source>
        <comment>64861</comment>
        <translation>Druk op een knop of voer het serienummer van de handzender in</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk pilota</source>
        <comment>64862</comment>
        <translation>Druk op een knop van de handzender</translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>64863</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <comment>64874</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <comment>64875</comment>
        <translation>Schakeltijd</translation>
    </message>
    <message>
        <source>nowy</source>
        <comment>64876</comment>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <comment>64877</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <comment>64878</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <comment>64879</comment>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku.</source>
        <comment>64880</comment>
        <translation>Kan het bestand niet opslaan.</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów nie został ukończony.</source>
        <comment>64881</comment>
        <translation>Lezen van de handzenderlijst niet voltooid.</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja sterownika: program nie otworzyłby tego pliku. Nie zapisano.</source>
        <comment>64882</comment>
        <translation>Niet-ondersteunde versie van de besturing: het programma zou dit bestand niet kunnen openen. Niet opgeslagen.</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program.</source>
        <comment>64883</comment>
        <translation>De poort is bezet door een ander programma.</translation>
    </message>
    <message>
        <source>Nie ma takiego portu.</source>
        <comment>64884</comment>
        <translation>Deze poort bestaat niet.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Geen toegang tot de poort (groep %s vereist).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu.</source>
        <comment>64886</comment>
        <translation>Geen toegang tot de poort.</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <comment>64890</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>64891</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Plik projektu</source>
        <comment>64892</comment>
        <translation>Projectbestand</translation>
    </message>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>Knop %d</translation>
    </message>
    <message>
        <source>Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.</source>
        <comment>64894</comment>
        <translation>Kan de back-up niet opslaan. Er zijn geen gegevens verzonden.</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <comment>64895</comment>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Zmiany w module</source>
        <comment>64896</comment>
        <translation>Wijzigingen in de besturing</translation>
    </message>
    <message>
        <source>Brak zmian. Nic nie zostało wysłane.</source>
        <comment>64901</comment>
        <translation>Geen wijzigingen. Er is niets verzonden.</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <comment>64902</comment>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <comment>64903</comment>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <comment>64904</comment>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <comment>64905</comment>
        <translation>CSV importeren</translation>
    </message>
    <message>
        <source>Port %s jest niedostępny, użyto tego samego adaptera na %s.</source>
        <comment>64906</comment>
        <translation>Poort %s is niet beschikbaar, dezelfde adapter is gebruikt op %s.</translation>
    </message>
    <message>
        <source>Odczyt listy przed zapisem</source>
        <comment>64907</comment>
        <translation>Lijst lezen vóór het schrijven</translation>
    </message>
    <message>
        <source>Pokazuj zmiany przed zapisem</source>
        <comment>64908</comment>
        <translation>Wijzigingen tonen vóór het schrijven</translation>
    </message>
    <message>
        <source>Wszystkie moduły</source>
        <comment>64909</comment>
        <translation>Alle besturingen</translation>
    </message>
    <message>
        <source>dodany</source>
        <comment>64910</comment>
        <translation>toegevoegd</translation>
    </message>
    <message>
        <source>usunięty</source>
        <comment>64911</comment>
        <translation>verwijderd</translation>
    </message>
    <message>
        <source>zmieniony</source>
        <comment>64912</comment>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym kluczem:</source>
        <comment>64913</comment>
        <translation>Deze bestanden konden niet met de nieuwe sleutel worden versleuteld; ze openen alleen met de oude sleutel:</translation>
    </message>
    <message>
        <source>Zmiana klucza plików</source>
        <comment>64914</comment>
        <translation>Bestandssleutel wijzigen</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <comment>64920</comment>
        <translation>Object</translation>
    </message>
    <message>
        <source>Piloty</source>
        <comment>64921</comment>
        <translation>Handzenders</translation>
    </message>
    <message>
        <source>(nie można odczytać)</source>
        <comment>64922</comment>
        <translation>(niet leesbaar)</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony albo zapisany innym kluczem pliku.</source>
        <comment>64940</comment>
        <translation>Het bestand is beschadigd of met een andere bestandssleutel opgeslagen.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.</source>
        <comment>64941</comment>
        <translation>Het projectbestand is beschadigd. Gelezen handzenders: %d van %d.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.</source>
        <comment>64942</comment>
        <translation>Het projectbestand is beschadigd en vermeldt het aantal handzenders niet. Gelezen handzenders: %d.</translation>
    </message>
    <message>
        <source>Zapis zastąpi całą listę w module: piloty, których brak na tej liście, zostaną z modułu usunięte. Wysłać mimo to?</source>
        <comment>64943</comment>
        <translation>Schrijven vervangt de hele lijst in de besturing: handzenders die in deze lijst ontbreken, worden uit de besturing verwijderd. Toch verzenden?</translation>
    </message>
    <message>
        <source>przesunięte</source>
        <comment>64944</comment>
        <translation>verplaatst</translation>
    </message>
    <message>
        <source>Plik językowy %s jest uszkodzony. Program używa tekstów polskich; wybierz inny język lub zainstaluj program ponownie.</source>
        <comment>64950</comment>
        <translation>Taalbestand %s is beschadigd. Het programma gebruikt Poolse teksten; kies een andere taal of installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>Plik językowy jest uszkodzony.</source>
        <comment>64951</comment>
        <translation>Het taalbestand is beschadigd.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano z pliku %n pilotów.</source>
        <comment>64772</comment>
        <translation>
            <numerusform>%n handzender uit het bestand gelezen.</numerusform>
            <numerusform>%n handzenders uit het bestand gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>%n nieuwe handzender toegevoegd.</numerusform>
            <numerusform>%n nieuwe handzenders toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dodanych pilotów</source>
        <comment>64897</comment>
        <translation>
            <numerusform>%n handzender toegevoegd</numerusform>
            <numerusform>%n handzenders toegevoegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n usuniętych pilotów</source>
        <comment>64898</comment>
        <translation>
            <numerusform>%n handzender verwijderd</numerusform>
            <numerusform>%n handzenders verwijderd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych pilotów</source>
        <comment>64899</comment>
        <translation>
            <numerusform>%n handzender gewijzigd</numerusform>
            <numerusform>%n handzenders gewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych ustawień</source>
        <comment>64900</comment>
        <translation>
            <numerusform>%n instelling gewijzigd</numerusform>
            <numerusform>%n instellingen gewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…oraz %n innych plików</source>
        <comment>64915</comment>
        <translation>
            <numerusform>…en %n ander bestand</numerusform>
            <numerusform>…en %n andere bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n przesuniętych pilotów</source>
        <comment>64945</comment>
        <translation>
            <numerusform>%n handzender verplaatst</numerusform>
            <numerusform>%n handzenders verplaatst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w górę listy</source>
        <comment>64946</comment>
        <translation>
            <numerusform>%n handzender %d pos. omhoog verplaatst</numerusform>
            <numerusform>%n handzenders %d pos. omhoog verplaatst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w dół listy</source>
        <comment>64947</comment>
        <translation>
            <numerusform>%n handzender %d pos. omlaag verplaatst</numerusform>
            <numerusform>%n handzenders %d pos. omlaag verplaatst</numerusform>
        </translation>
    </message>
    <message>
        <source>Czas działania wyjścia %d</source>
        <comment>64968</comment>
        <translation>Schakeltijd uitgang %d</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją ponownie.</source>
        <comment>64927</comment>
        <translation>De handzenderlijst is onvolledig: het lezen uit de besturing is afgebroken. Lees de lijst opnieuw.</translation>
    </message>
    <message>
        <source>lista pilotów niepełna</source>
        <comment>64928</comment>
        <translation>handzenderlijst onvolledig</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna, bo jej odczyt z modułu został przerwany. Piloty, których na niej brak, zostaną skasowane w module. Wysłać ją mimo to?</source>
        <comment>64929</comment>
        <translation>De handzenderlijst is onvolledig, omdat het lezen uit de besturing is afgebroken. Handzenders die in de lijst ontbreken, worden uit de besturing verwijderd. Toch verzenden?</translation>
    </message>
    <message>
        <source>Zapis listy pilotów został przerwany. Moduł może teraz przechowywać część nowej i część poprzedniej listy. Odczytaj listę z modułu albo wyślij dane ponownie.</source>
        <comment>64930</comment>
        <translation>Het schrijven van de handzenderlijst is afgebroken. De besturing kan nu deels de nieuwe en deels de vorige lijst bevatten. Lees de lijst uit de besturing of verzend de gegevens opnieuw.</translation>
    </message>
    <message>
        <source>Lista pilotów modułu nie została odczytana. Zapis skasuje w nim piloty: %d</source>
        <comment>64931</comment>
        <translation>De handzenderlijst van de besturing is niet gelezen. Schrijven verwijdert er handzenders uit: %d</translation>
    </message>
    <message>
        <source>Wiersz %d: niedomknięty lub zbędny cudzysłów.</source>
        <comment>64952</comment>
        <translation>Regel %d: niet-gesloten of overbodig aanhalingsteken.</translation>
    </message>
    <message>
        <source>Wiersz %d: oczekiwane pola to %s.</source>
        <comment>64953</comment>
        <translation>Regel %d: de verwachte velden zijn %s.</translation>
    </message>
    <message>
        <source>Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).</source>
        <comment>64954</comment>
        <translation>Regel %d, kolom %s: ongeldige waarde ‘%s’ (toegestaan: %s).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa „%s” ma więcej niż %d znaków.</source>
        <comment>64955</comment>
        <translation>Regel %d: naam ‘%s’ is langer dan %d tekens.</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.</source>
        <comment>64956</comment>
        <translation>Regel %d: de naam bevat een teken dat de besturing niet kan opslaan: %s.</translation>
    </message>
    <message>
        <source>Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.</source>
        <comment>64957</comment>
        <translation>Het bestand is niet in UTF-8 en niet in windows-1250 gecodeerd.</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d wierszy).</source>
        <comment>64958</comment>
        <translation>Het bestand is te groot voor een handzenderlijst (meer dan %d MB of meer dan %d regels).</translation>
    </message>
    <message>
        <source>Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z nazwami skróconymi do %d znaków?</source>
        <comment>64959</comment>
        <translation>De namen in regels %s zijn langer dan %d tekens. Handzenders toevoegen met namen ingekort tot %d tekens?</translation>
    </message>
    <message>
        <source>Na porcie %s jest teraz inny adapter, użyto zapamiętanego adaptera na %s.</source>
        <comment>64960</comment>
        <translation>Op poort %s zit nu een andere adapter, de opgeslagen adapter is gebruikt op %s.</translation>
    </message>
    <message>
        <source>Plik zapisany innym kluczem pliku albo niebędący projektem.</source>
        <comment>64996</comment>
        <translation>Opgeslagen met een andere bestandssleutel of geen projectbestand.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony.</source>
        <comment>64997</comment>
        <translation>Het bestand is beschadigd.</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku.</source>
        <comment>64998</comment>
        <translation>Geen toegang tot het bestand.</translation>
    </message>
    <message>
        <source>Ostatnie projekty</source>
        <comment>65026</comment>
        <translation>Recente projecten</translation>
    </message>
    <message>
        <source>Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.</source>
        <comment>65027</comment>
        <translation>Het bestand %s bestaat niet meer. Het is verwijderd uit de lijst met recente projecten.</translation>
    </message>
    <message>
        <source>Brak ostatnich projektów</source>
        <comment>65028</comment>
        <translation>Geen recente projecten</translation>
    </message>
    <message>
        <source>brak portu</source>
        <comment>65029</comment>
        <translation>geen poort</translation>
    </message>
    <message>
        <source>Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.</source>
        <comment>65030</comment>
        <translation>Kies een poort uit de lijst of typ de naam of het pad van het apparaat.</translation>
    </message>
    <message>
        <source>Dziennik łącza</source>
        <comment>65031</comment>
        <translation>Verbindingslogboek</translation>
    </message>
    <message>
        <source>Dziennik pomocniczy</source>
        <comment>65032</comment>
        <translation>Hulplogboek</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <comment>65033</comment>
        <translation>Opslaan in bestand</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <comment>65034</comment>
        <translation>Tekstbestanden</translation>
    </message>
    <message>
        <source>Łączenie z modułem na porcie %s…</source>
        <comment>65041</comment>
        <translation>Verbinden met de besturing op poort %s…</translation>
    </message>
    <message>
        <source>Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie modułu, wybór portu i prędkość transmisji (19200 bodów).</source>
        <comment>65042</comment>
        <translation>Geen antwoord van de besturing op poort %s. Controleer de kabel, de voeding van de besturing, de gekozen poort en de baudrate (19200 baud).</translation>
    </message>
    <message>
        <source>Odczyt zacznie się, gdy moduł odpowie.</source>
        <comment>65043</comment>
        <translation>Het lezen begint zodra de besturing antwoordt.</translation>
    </message>
    <message>
        <source>Zapis zacznie się, gdy moduł odpowie.</source>
        <comment>65044</comment>
        <translation>Het schrijven begint zodra de besturing antwoordt.</translation>
    </message>
    <message>
        <source>Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy moduł odpowie.</source>
        <comment>65045</comment>
        <translation>De opdracht is geannuleerd: klik opnieuw op de knop zodra de besturing antwoordt.</translation>
    </message>
    <message>
        <source>Odczytano konfigurację modułu.</source>
        <comment>65046</comment>
        <translation>Configuratie van de besturing gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pilotów.</source>
        <comment>65047</comment>
        <translation>
            <numerusform>%n handzender gelezen.</numerusform>
            <numerusform>%n handzenders gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano konfigurację w module.</source>
        <comment>65048</comment>
        <translation>Configuratie naar de besturing geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano w module %n pilotów.</source>
        <comment>65049</comment>
        <translation>
            <numerusform>%n handzender naar de besturing geschreven.</numerusform>
            <numerusform>%n handzenders naar de besturing geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano plik „%s”.</source>
        <comment>65050</comment>
        <translation>Bestand ‘%s’ opgeslagen.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo zapisu albo wybierz inny folder.</source>
        <comment>65051</comment>
        <translation>Bestand ‘%s’ is niet opgeslagen. Controleer de vrije schijfruimte en de schrijfrechten of kies een andere map.</translation>
    </message>
    <message>
        <source>Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65052</comment>
        <translation>Het lezen uit de besturing is afgebroken. Controleer de verbinding en klik opnieuw op ‘%s’.</translation>
    </message>
    <message>
        <source>Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65053</comment>
        <translation>Het schrijven naar de besturing is afgebroken. Controleer de verbinding en klik opnieuw op ‘%s’.</translation>
    </message>
    <message>
        <source>Nie dodano żadnego pilota. Popraw plik albo wybierz inny i zaimportuj ponownie.</source>
        <comment>65054</comment>
        <translation>Er is geen handzender toegevoegd. Corrigeer het bestand of kies een ander bestand en importeer opnieuw.</translation>
    </message>
    <message>
        <source>Miga przy każdej odpowiedzi modułu.</source>
        <comment>65055</comment>
        <translation>Knippert bij elk antwoord van de besturing.</translation>
    </message>
    <message>
        <source>Zmiany od ostatniego zapisu: %s.</source>
        <comment>65056</comment>
        <translation>Wijzigingen sinds de laatste keer opslaan: %s.</translation>
    </message>
    <message>
        <source>konfiguracja odczytana z modułu</source>
        <comment>65057</comment>
        <translation>configuratie gelezen uit de besturing</translation>
    </message>
    <message>
        <source>lista pilotów odczytana z modułu</source>
        <comment>65058</comment>
        <translation>handzenderlijst gelezen uit de besturing</translation>
    </message>
    <message>
        <source>dane wysłane do modułu</source>
        <comment>65059</comment>
        <translation>gegevens verzonden naar de besturing</translation>
    </message>
    <message>
        <source>Twoje zmiany</source>
        <comment>65060</comment>
        <translation>uw wijzigingen</translation>
    </message>
    <message numerus="yes">
        <source>Zapis sprawdzony: %n pilotów</source>
        <comment>64969</comment>
        <translation>
            <numerusform>Schrijven gecontroleerd: %n handzender</numerusform>
            <numerusform>Schrijven gecontroleerd: %n handzenders</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapis konfiguracji sprawdzony.</source>
        <comment>64970</comment>
        <translation>Schrijven van de configuratie gecontroleerd.</translation>
    </message>
    <message>
        <source>Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s</source>
        <comment>64971</comment>
        <translation>De na het schrijven teruggelezen gegevens wijken op deze posities af van de verzonden gegevens: %s</translation>
    </message>
    <message>
        <source>Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).</source>
        <comment>64972</comment>
        <translation>De na het schrijven teruggelezen configuratie wijkt af van de verzonden configuratie (bytes: %s).</translation>
    </message>
    <message>
        <source>Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od pozycji %d.</source>
        <comment>64973</comment>
        <translation>Handzenders al naar de besturing geschreven: %d. Het schrijven gaat verder vanaf positie %d.</translation>
    </message>
    <message>
        <source>Lista w module nie zaczyna się od pilotów projektu: zapisywane są wszystkie piloty.</source>
        <comment>64974</comment>
        <translation>De lijst in de besturing begint niet met de handzenders van het project: alle handzenders worden geschreven.</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <comment>65011</comment>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>filtruj</source>
        <comment>65012</comment>
        <translation>filteren</translation>
    </message>
    <message>
        <source>Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst</source>
        <comment>65013</comment>
        <translation>Alleen handzenders tonen waarvan het serienummer of de naam de zoektekst bevat</translation>
    </message>
    <message>
        <source>Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk zachowuje dotychczasowe wyjścia.</source>
        <comment>65014</comment>
        <translation>Besturing %s heeft geen uitgangen: %s. Beschikbare uitgangen: %s. De knop behoudt de huidige uitgangen.</translation>
    </message>
    <message>
        <source>Nazwa: najwyżej %d znaków</source>
        <comment>65015</comment>
        <translation>Naam: maximaal %d tekens</translation>
    </message>
    <message>
        <source>Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.</source>
        <comment>65016</comment>
        <translation>De naam mag maximaal %d tekens hebben: de overtollige tekens zijn niet overgenomen.</translation>
    </message>
    <message numerus="yes">
        <source>Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy zapisie do modułu („%s”). Potem można dodać nowe piloty.</source>
        <comment>65017</comment>
        <translation>
            <numerusform>%n handzender gemarkeerd om te verwijderen: de plaats komt vrij bij het schrijven naar de besturing (‘%s’). Daarna kunnen nieuwe handzenders worden toegevoegd.</numerusform>
            <numerusform>%n handzenders gemarkeerd om te verwijderen: de plaatsen komen vrij bij het schrijven naar de besturing (‘%s’). Daarna kunnen nieuwe handzenders worden toegevoegd.</numerusform>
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
        <translation>Handzender ontvangen. Laat nu de knop los en wacht</translation>
    </message>
    <message>
        <source>Teraz naciśnij ponownie przycisk tego samego pilota</source>
        <comment>64987</comment>
        <translation>Druk nu opnieuw op de knop van dezelfde handzender</translation>
    </message>
    <message>
        <source>Szukaj we wszystkich projektach</source>
        <comment>65076</comment>
        <translation>Zoeken in alle projecten</translation>
    </message>
    <message>
        <source>Szukaj pilota</source>
        <comment>65077</comment>
        <translation>Handzender zoeken</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>65078</comment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <comment>65079</comment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Numer seryjny pilota (same cyfry) albo fragment jego nazwy</source>
        <comment>65080</comment>
        <translation>Serienummer van de handzender (alleen cijfers) of een deel van de naam</translation>
    </message>
    <message>
        <source>Przeszukano plików: %d z %d</source>
        <comment>65081</comment>
        <translation>Doorzochte bestanden: %d van %d</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n pilotów.</source>
        <comment>65082</comment>
        <translation>
            <numerusform>%n handzender gevonden.</numerusform>
            <numerusform>%n handzenders gevonden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie otwarto %n plików.</source>
        <comment>65083</comment>
        <translation>
            <numerusform>%n bestand niet geopend.</numerusform>
            <numerusform>%n bestanden niet geopend.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.</source>
        <comment>65084</comment>
        <translation>Deze handzender is in geen enkel project of back-up gevonden.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <comment>65085</comment>
        <translation>Zoeken gestopt.</translation>
    </message>
    <message>
        <source>kopia zapasowa z %s</source>
        <comment>65086</comment>
        <translation>back-up van %s</translation>
    </message>
    <message>
        <source>Dodaj folder</source>
        <comment>65087</comment>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Usuń folder</source>
        <comment>65088</comment>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>65089</comment>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Przyciski</source>
        <comment>65090</comment>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis odczytem z modułu</source>
        <comment>65091</comment>
        <translation>Schrijven controleren door terug te lezen uit de besturing</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i pozycje do wyczyszczenia są jak przed zapisem.</source>
        <comment>65092</comment>
        <translation>De besturing heeft %d van %d handzenders bevestigd. De overige posities van de lijst en de te wissen posities zijn zoals vóór het schrijven.</translation>
    </message>
    <message>
        <source>Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij dane” zapisze je ponownie.</source>
        <comment>65093</comment>
        <translation>Deze handzenders blijven gemarkeerd als niet geschreven: de volgende ‘Gegevens verzenden’ schrijft ze opnieuw.</translation>
    </message>
    <message>
        <source>Moduł potwierdził zapis, ale odczyt sprawdzający został przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i naciśnij „%s”, aby zobaczyć, co moduł zawiera.</source>
        <comment>65035</comment>
        <translation>De besturing heeft het schrijven bevestigd, maar het controlelezen is afgebroken, dus het schrijven is niet gecontroleerd. Controleer de verbinding en klik op ‘%s’ om te zien wat de besturing bevat.</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <comment>65094</comment>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Ponów</source>
        <comment>65095</comment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cofnij: %s</source>
        <comment>65096</comment>
        <translation>Ongedaan maken: %s</translation>
    </message>
    <message>
        <source>Ponów: %s</source>
        <comment>65097</comment>
        <translation>Opnieuw: %s</translation>
    </message>
    <message>
        <source>numer seryjny pilota na pozycji %d</source>
        <comment>65098</comment>
        <translation>serienummer van de handzender op positie %d</translation>
    </message>
    <message>
        <source>nazwa pilota na pozycji %d</source>
        <comment>65099</comment>
        <translation>naam van de handzender op positie %d</translation>
    </message>
    <message>
        <source>przycisk %d pilota na pozycji %d</source>
        <comment>65100</comment>
        <translation>knop %d van de handzender op positie %d</translation>
    </message>
    <message>
        <source>usunięcie pilota %s</source>
        <comment>65101</comment>
        <translation>verwijderen van handzender %s</translation>
    </message>
    <message>
        <source>wybór wzorca: pilot na pozycji %d</source>
        <comment>65102</comment>
        <translation>sjabloonkeuze: handzender op positie %d</translation>
    </message>
    <message>
        <source>dodanie usłyszanego pilota %s</source>
        <comment>65103</comment>
        <translation>toevoegen van ontvangen handzender %s</translation>
    </message>
    <message>
        <source>dodanie pilota na pozycji %d</source>
        <comment>65104</comment>
        <translation>toevoegen van handzender op positie %d</translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku</source>
        <comment>65105</comment>
        <translation>
            <numerusform>import van %n handzender uit een bestand</numerusform>
            <numerusform>import van %n handzenders uit een bestand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku CSV</source>
        <comment>65106</comment>
        <translation>
            <numerusform>import van %n handzender uit een CSV-bestand</numerusform>
            <numerusform>import van %n handzenders uit een CSV-bestand</numerusform>
        </translation>
    </message>
    <message>
        <source>zmiana pola „%s”</source>
        <comment>65107</comment>
        <translation>wijziging van veld ‘%s’</translation>
    </message>
    <message numerus="yes">
        <source>usunięcie %n pilotów</source>
        <comment>65121</comment>
        <translation>
            <numerusform>verwijderen van %n handzender</numerusform>
            <numerusform>verwijderen van %n handzenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wklejenie %n pilotów</source>
        <comment>65122</comment>
        <translation>
            <numerusform>plakken van %n handzender</numerusform>
            <numerusform>plakken van %n handzenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>przycisk %d dla %n pilotów</source>
        <comment>65123</comment>
        <translation>
            <numerusform>knop %d voor %n handzender</numerusform>
            <numerusform>knop %d voor %n handzenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunąć %n zaznaczonych pilotów?</source>
        <comment>65124</comment>
        <translation>
            <numerusform>%n geselecteerde handzender verwijderen?</numerusform>
            <numerusform>%n geselecteerde handzenders verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Usuń piloty</source>
        <comment>65125</comment>
        <translation>Handzenders verwijderen</translation>
    </message>
    <message>
        <source>Wklejanie pilotów</source>
        <comment>65126</comment>
        <translation>Handzenders plakken</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n pilotów o numerach seryjnych już obecnych na liście.</source>
        <comment>65127</comment>
        <translation>
            <numerusform>%n handzender overgeslagen: het serienummer staat al in de lijst.</numerusform>
            <numerusform>%n handzenders overgeslagen: de serienummers staan al in de lijst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista jest pełna: nie dodano %n pilotów.</source>
        <comment>65128</comment>
        <translation>
            <numerusform>De lijst is vol: %n handzender niet toegevoegd.</numerusform>
            <numerusform>De lijst is vol: %n handzenders niet toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schowek nie zawiera wierszy listy pilotów.</source>
        <comment>65129</comment>
        <translation>Het klembord bevat geen rijen van een handzenderlijst.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <comment>65140</comment>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Kropka po numerze: pozycja zajęta w module.</source>
        <comment>65141</comment>
        <translation>Punt na het nummer: positie bezet in de besturing.</translation>
    </message>
    <message>
        <source>Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z nazwą skróconą do %d znaków?</source>
        <comment>65142</comment>
        <translation>De naam in regel %s is langer dan %d tekens. Handzender toevoegen met de naam ingekort tot %d tekens?</translation>
    </message>
    <message>
        <source>Plik „%s” został zmieniony na dysku przez inny program lub inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo to i zastąpić tamte zmiany?</source>
        <comment>65130</comment>
        <translation>Bestand ‘%s’ is op schijf gewijzigd door een ander programma of iemand anders sinds het hier werd geopend of opgeslagen. Toch opslaan en die wijzigingen vervangen?</translation>
    </message>
    <message>
        <source>Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się ani starym kluczem, ani bez klucza. Zostały bez zmian:</source>
        <comment>65131</comment>
        <translation>Deze bestanden zijn niet met de nieuwe sleutel versleuteld: ze openen niet met de oude sleutel en ook niet zonder sleutel. Ze zijn ongewijzigd gelaten:</translation>
    </message>
    <message>
        <source>Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.</source>
        <comment>65150</comment>
        <translation>Er loopt een overdracht met de besturing: het project kan pas worden gewijzigd als die is afgerond.</translation>
    </message>
    <message>
        <source>Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. Wysłać dane projektu do podłączonego modułu?</source>
        <comment>65151</comment>
        <translation>Dit project is gelezen uit besturing %s, maar besturing %s is aangesloten. De projectgegevens naar de aangesloten besturing verzenden?</translation>
    </message>
    <message>
        <source>Odczyt listy do kopii zapasowej: %d z %d</source>
        <comment>65152</comment>
        <translation>Lezen van de lijst voor de back-up: %d van %d</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów: %d z %d</source>
        <comment>65153</comment>
        <translation>Lezen van de handzenderlijst: %d van %d</translation>
    </message>
    <message>
        <source>Zapis listy pilotów: %d z %d</source>
        <comment>65154</comment>
        <translation>Schrijven van de handzenderlijst: %d van %d</translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu: %d z %d</source>
        <comment>65155</comment>
        <translation>Controle van het schrijven: %d van %d</translation>
    </message>
    <message>
        <source>Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)</source>
        <comment>65156</comment>
        <translation>Handzenders op hun posities laten (schrijven duurt ongeveer %d s in plaats van %d s)</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta jego listę od początku do pierwszej różnicy i zapisze resztę.</source>
        <comment>65157</comment>
        <translation>De besturing heeft %d van %d handzenders bevestigd. De volgende ‘Gegevens verzenden’ leest de lijst vanaf het begin tot het eerste verschil en schrijft de rest.</translation>
    </message>
    <message>
        <source>włączone</source>
        <comment>65160</comment>
        <translation>aan</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <comment>65161</comment>
        <translation>uit</translation>
    </message>
    <message>
        <source>stan nieznany</source>
        <comment>65162</comment>
        <translation>status onbekend</translation>
    </message>
</context>
</TS>
