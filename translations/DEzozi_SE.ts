<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="pl">
<context>
    <name>TFORM1</name>
    <message>
        <source>Pokaż hasło</source>
        <comment>MBB_SEE.Hint</comment>
        <translation>Visa lösenord</translation>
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
        <translation>Tester</translation>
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
        <translation>Sök</translation>
    </message>
    <message>
        <source>Port szeregowy tylko dla tego uruchomienia.</source>
        <comment>CommandLine.port</comment>
        <translation>Seriell port endast för denna körning.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <comment>CommandLine.portValue</comment>
        <translation>NAMN</translation>
    </message>
    <message>
        <source>Widoki serwisowe (tylko jako pierwszy argument).</source>
        <comment>CommandLine.serw</comment>
        <translation>Servicevyer (endast som första argument).</translation>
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
        <translation>Styrenhet</translation>
    </message>
</context>
<context>
    <name>TFORMCHANGES</name>
    <message>
        <source>Zmiana</source>
        <comment>TV_changes.Columns0</comment>
        <translation>Ändring</translation>
    </message>
    <message>
        <source>Pilot / ustawienie</source>
        <comment>TV_changes.Columns1</comment>
        <translation>Fjärrkontroll / inställning</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <comment>TV_changes.Columns2</comment>
        <translation>Detaljer</translation>
    </message>
</context>
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Nie znaleziono plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Inga språkfiler hittades.</translation>
    </message>
</context>
<context>
    <name>TFORMLOGI</name>
    <message>
        <source>Logi</source>
        <comment>FormLogi.Caption</comment>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log.Caption</comment>
        <translation>logg</translation>
    </message>
    <message>
        <source>ExtractDFMcaptions</source>
        <comment>Button1.Caption</comment>
        <translation>ExtractDFMcaptions</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log1.Caption</comment>
        <translation>logg</translation>
    </message>
</context>
<context>
    <name>Teksty</name>
    <message>
        <source>Nie zapisano danych na dysk.</source>
        <comment>64768</comment>
        <translation>Data har inte sparats på disk.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <comment>64769</comment>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>Zapisz na dysk</source>
        <comment>64770</comment>
        <translation>Spara på disk</translation>
    </message>
    <message>
        <source>Import pilotów</source>
        <comment>64771</comment>
        <translation>Import av fjärrkontroller</translation>
    </message>
    <message>
        <source>Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.</source>
        <comment>64784</comment>
        <translation>Program för konfiguration av radiostyrenheter ZV-1, ZV-2, ZV-4.</translation>
    </message>
    <message>
        <source>Pilot o tym numerze seryjnym już zarejestrowany na pozycji </source>
        <comment>64785</comment>
        <translation>Fjärrkontroll med detta serienummer är redan inlärd på position </translation>
    </message>
    <message>
        <source>Dane modułu</source>
        <comment>64786</comment>
        <translation>Styrenhetens data</translation>
    </message>
    <message>
        <source>W module ustawiono hasło komunikacji</source>
        <comment>64787</comment>
        <translation>Ett kommunikationslösenord är inställt i styrenheten</translation>
    </message>
    <message>
        <source>Aby uzyskać połączenie wpisz to hasło</source>
        <comment>64788</comment>
        <translation>Ange detta lösenord för att ansluta</translation>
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
        <translation>typ</translation>
    </message>
    <message>
        <source>Dane pilota wczytano.</source>
        <comment>64793</comment>
        <translation>Fjärrkontrollens data har lästs.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowego pilota.</source>
        <comment>64794</comment>
        <translation>Inget utrymme för en ny fjärrkontroll.</translation>
    </message>
    <message>
        <source>Stan</source>
        <comment>64795</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Wyjścia sterowane pilotem</source>
        <comment>64796</comment>
        <translation>Utgångar styrda av fjärrkontroll</translation>
    </message>
    <message>
        <source>Domyślna konfiguracja</source>
        <comment>64797</comment>
        <translation>Standardkonfiguration</translation>
    </message>
    <message>
        <source>Zamykanie programu</source>
        <comment>64798</comment>
        <translation>Programmet avslutas</translation>
    </message>
    <message>
        <source>Nie zapisano zmian w danych do modułu.</source>
        <comment>64799</comment>
        <translation>Ändringarna har inte skrivits till styrenheten.</translation>
    </message>
    <message>
        <source>Blokada programowania z przycisków sterownika</source>
        <comment>64800</comment>
        <translation>Programmeringsspärr för styrenhetens knappar</translation>
    </message>
    <message>
        <source>Wejście AL</source>
        <comment>64801</comment>
        <translation>Ingång AL</translation>
    </message>
    <message>
        <source>Wejście AR</source>
        <comment>64802</comment>
        <translation>Ingång AR</translation>
    </message>
    <message>
        <source>Wyjście LV</source>
        <comment>64803</comment>
        <translation>Utgång LV</translation>
    </message>
    <message>
        <source>Odbiór</source>
        <comment>64804</comment>
        <translation>Mottagning</translation>
    </message>
    <message>
        <source>Ostatnio odebrany pilot</source>
        <comment>64805</comment>
        <translation>Senast mottagna fjärrkontroll</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <comment>64806</comment>
        <translation>SPRÅK</translation>
    </message>
    <message>
        <source>Zapis do modułu</source>
        <comment>64807</comment>
        <translation>Skriv till styrenhet</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <comment>64808</comment>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Pilot</source>
        <comment>64809</comment>
        <translation>Fjärrkontroll</translation>
    </message>
    <message>
        <source>Usuń pilot</source>
        <comment>64810</comment>
        <translation>Ta bort fjärrkontroll</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w module?</source>
        <comment>64811</comment>
        <translation>Radera alla fjärrkontroller i styrenheten?</translation>
    </message>
    <message>
        <source>Zapisać dane wszystkich pilotów?</source>
        <comment>64812</comment>
        <translation>Skriva data för alla fjärrkontroller?</translation>
    </message>
    <message>
        <source>Wprowadzono błędne hasło.</source>
        <comment>64813</comment>
        <translation>Fel lösenord angavs.</translation>
    </message>
    <message>
        <source>Bat.</source>
        <comment>64814</comment>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>Wzór</source>
        <comment>64815</comment>
        <translation>Mall</translation>
    </message>
    <message>
        <source>Restartuj</source>
        <comment>64816</comment>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Programspråk</translation>
    </message>
    <message>
        <source>Katalog danych</source>
        <comment>64818</comment>
        <translation>Datamapp</translation>
    </message>
    <message>
        <source>domyślny</source>
        <comment>64819</comment>
        <translation>standard</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>SE</translation>
    </message>
    <message>
        <source>Rozł. bateria</source>
        <comment>64821</comment>
        <translation>Svagt batteri</translation>
    </message>
    <message>
        <source>Pobierz dane</source>
        <comment>64822</comment>
        <translation>Hämta data</translation>
    </message>
    <message>
        <source>Wyślij dane</source>
        <comment>64823</comment>
        <translation>Skicka data</translation>
    </message>
    <message>
        <source>Połącz/rozłącz</source>
        <comment>64824</comment>
        <translation>Anslut/koppla från</translation>
    </message>
    <message>
        <source>Lp.</source>
        <comment>64825</comment>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Wyjście 1</source>
        <comment>64826</comment>
        <translation>Utgång 1</translation>
    </message>
    <message>
        <source>Lista pilotów</source>
        <comment>64827</comment>
        <translation>Fjärrkontrollista</translation>
    </message>
    <message>
        <source>Hasło komunikacji</source>
        <comment>64828</comment>
        <translation>Kommunikationslösenord</translation>
    </message>
    <message>
        <source>Wyjście 2</source>
        <comment>64829</comment>
        <translation>Utgång 2</translation>
    </message>
    <message>
        <source>Wyjście 3</source>
        <comment>64830</comment>
        <translation>Utgång 3</translation>
    </message>
    <message>
        <source>Wyjście 4</source>
        <comment>64831</comment>
        <translation>Utgång 4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <comment>64832</comment>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja.</source>
        <comment>64833</comment>
        <translation>Versionen stöds inte.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>64834</comment>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>poz.</source>
        <comment>64835</comment>
        <translation>pos.</translation>
    </message>
    <message>
        <source>Połączono z</source>
        <comment>64836</comment>
        <translation>Ansluten till</translation>
    </message>
    <message>
        <source>POŁĄCZENIE</source>
        <comment>64837</comment>
        <translation>ANSLUTNING</translation>
    </message>
    <message>
        <source>Zrezygnuj</source>
        <comment>64838</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Wpisz hasło jeszcze raz</source>
        <comment>64839</comment>
        <translation>Ange lösenordet igen</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu do programu</source>
        <comment>64840</comment>
        <translation>Ange programmets lösenord</translation>
    </message>
    <message>
        <source>Hasło dostępu do programu</source>
        <comment>64841</comment>
        <translation>Programmets lösenord</translation>
    </message>
    <message>
        <source>Klucz szyfrowania plików</source>
        <comment>64842</comment>
        <translation>Filnyckel</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <comment>64843</comment>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <comment>64844</comment>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>Zaktualizuj program DE zozi.</source>
        <comment>64845</comment>
        <translation>Uppdatera programmet DE zozi.</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <comment>64846</comment>
        <translation>Byt programspråk</translation>
    </message>
    <message>
        <source>Aby wprowadzić zmiany należy ponownie uruchomić aplikację</source>
        <comment>64847</comment>
        <translation>Starta om programmet för att tillämpa ändringarna</translation>
    </message>
    <message>
        <source>O programie</source>
        <comment>64848</comment>
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <comment>64849</comment>
        <translation>RS-232-port</translation>
    </message>
    <message>
        <source>Następny</source>
        <comment>64850</comment>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <comment>64851</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <comment>64852</comment>
        <translation>Anslutning</translation>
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
        <translation>Det gick inte att öppna filen.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <comment>64856</comment>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Wersja</source>
        <comment>64857</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>nr seryjny</source>
        <comment>64858</comment>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>Dodawanie pilotów</source>
        <comment>64859</comment>
        <translation>Inlärning av fjärrkontroller</translation>
    </message>
    <message>
        <source>Pilot już wczytany</source>
        <comment>64860</comment>
        <translation>Fjärrkontrollen är redan inlärd</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk lub wpisz nr seryjny pilota</source>
        <comment>64861</comment>
        <translation>Tryck på valfri knapp eller ange fjärrkontrollens serienr</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk pilota</source>
        <comment>64862</comment>
        <translation>Tryck på valfri knapp på fjärrkontrollen</translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>64863</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <comment>64874</comment>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <comment>64875</comment>
        <translation>Aktiveringstid</translation>
    </message>
    <message>
        <source>nowy</source>
        <comment>64876</comment>
        <translation>ny</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <comment>64877</comment>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <comment>64878</comment>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <comment>64879</comment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku.</source>
        <comment>64880</comment>
        <translation>Det gick inte att spara filen.</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów nie został ukończony.</source>
        <comment>64881</comment>
        <translation>Läsningen av fjärrkontrollistan slutfördes inte.</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja sterownika: program nie otworzyłby tego pliku. Nie zapisano.</source>
        <comment>64882</comment>
        <translation>Styrenhetens version stöds inte: programmet skulle inte kunna öppna filen. Inte sparad.</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program.</source>
        <comment>64883</comment>
        <translation>Porten används av ett annat program.</translation>
    </message>
    <message>
        <source>Nie ma takiego portu.</source>
        <comment>64884</comment>
        <translation>Porten finns inte.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Ingen behörighet till porten (gruppen %s krävs).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu.</source>
        <comment>64886</comment>
        <translation>Ingen behörighet till porten.</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <comment>64890</comment>
        <translation>Identifierare</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>64891</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Plik projektu</source>
        <comment>64892</comment>
        <translation>Projektfil</translation>
    </message>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>Knapp %d</translation>
    </message>
    <message>
        <source>Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.</source>
        <comment>64894</comment>
        <translation>Det gick inte att spara säkerhetskopian. Data har inte skickats.</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <comment>64895</comment>
        <translation>Säkerhetskopior</translation>
    </message>
    <message>
        <source>Zmiany w module</source>
        <comment>64896</comment>
        <translation>Ändringar i styrenheten</translation>
    </message>
    <message>
        <source>Brak zmian. Nic nie zostało wysłane.</source>
        <comment>64901</comment>
        <translation>Inga ändringar. Inget har skickats.</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <comment>64902</comment>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <comment>64903</comment>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <comment>64904</comment>
        <translation>CSV-export</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <comment>64905</comment>
        <translation>CSV-import</translation>
    </message>
    <message>
        <source>Port %s jest niedostępny, użyto tego samego adaptera na %s.</source>
        <comment>64906</comment>
        <translation>Port %s är inte tillgänglig, samma adapter användes på %s.</translation>
    </message>
    <message>
        <source>Odczyt listy przed zapisem</source>
        <comment>64907</comment>
        <translation>Läs listan före skrivning</translation>
    </message>
    <message>
        <source>Pokazuj zmiany przed zapisem</source>
        <comment>64908</comment>
        <translation>Visa ändringar före skrivning</translation>
    </message>
    <message>
        <source>Wszystkie moduły</source>
        <comment>64909</comment>
        <translation>Alla styrenheter</translation>
    </message>
    <message>
        <source>dodany</source>
        <comment>64910</comment>
        <translation>tillagd</translation>
    </message>
    <message>
        <source>usunięty</source>
        <comment>64911</comment>
        <translation>borttagen</translation>
    </message>
    <message>
        <source>zmieniony</source>
        <comment>64912</comment>
        <translation>ändrad</translation>
    </message>
    <message>
        <source>Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym kluczem:</source>
        <comment>64913</comment>
        <translation>De här filerna kunde inte krypteras med den nya nyckeln; de öppnas bara med den gamla nyckeln:</translation>
    </message>
    <message>
        <source>Zmiana klucza plików</source>
        <comment>64914</comment>
        <translation>Byte av filnyckel</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <comment>64920</comment>
        <translation>Anläggning</translation>
    </message>
    <message>
        <source>Piloty</source>
        <comment>64921</comment>
        <translation>Fjärrkontroller</translation>
    </message>
    <message>
        <source>(nie można odczytać)</source>
        <comment>64922</comment>
        <translation>(kan inte läsas)</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony albo zapisany innym kluczem pliku.</source>
        <comment>64940</comment>
        <translation>Filen är skadad eller sparad med en annan filnyckel.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.</source>
        <comment>64941</comment>
        <translation>Projektfilen är skadad. Lästa fjärrkontroller: %d av %d.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.</source>
        <comment>64942</comment>
        <translation>Projektfilen är skadad och anger inte antalet fjärrkontroller. Lästa fjärrkontroller: %d.</translation>
    </message>
    <message>
        <source>Zapis zastąpi całą listę w module: piloty, których brak na tej liście, zostaną z modułu usunięte. Wysłać mimo to?</source>
        <comment>64943</comment>
        <translation>Skrivningen ersätter hela listan i styrenheten: fjärrkontroller som saknas i den här listan tas bort från styrenheten. Skicka ändå?</translation>
    </message>
    <message>
        <source>przesunięte</source>
        <comment>64944</comment>
        <translation>flyttade</translation>
    </message>
    <message>
        <source>Plik językowy %s jest uszkodzony. Program używa tekstów polskich; wybierz inny język lub zainstaluj program ponownie.</source>
        <comment>64950</comment>
        <translation>Språkfilen %s är skadad. Programmet använder polska texter; välj ett annat språk eller installera om programmet.</translation>
    </message>
    <message>
        <source>Plik językowy jest uszkodzony.</source>
        <comment>64951</comment>
        <translation>Språkfilen är skadad.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano z pliku %n pilotów.</source>
        <comment>64772</comment>
        <translation>
            <numerusform>%n fjärrkontroll läst från filen.</numerusform>
            <numerusform>%n fjärrkontroller lästa från filen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>%n ny fjärrkontroll tillagd.</numerusform>
            <numerusform>%n nya fjärrkontroller tillagda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dodanych pilotów</source>
        <comment>64897</comment>
        <translation>
            <numerusform>%n fjärrkontroll tillagd</numerusform>
            <numerusform>%n fjärrkontroller tillagda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n usuniętych pilotów</source>
        <comment>64898</comment>
        <translation>
            <numerusform>%n fjärrkontroll borttagen</numerusform>
            <numerusform>%n fjärrkontroller borttagna</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych pilotów</source>
        <comment>64899</comment>
        <translation>
            <numerusform>%n fjärrkontroll ändrad</numerusform>
            <numerusform>%n fjärrkontroller ändrade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych ustawień</source>
        <comment>64900</comment>
        <translation>
            <numerusform>%n inställning ändrad</numerusform>
            <numerusform>%n inställningar ändrade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…oraz %n innych plików</source>
        <comment>64915</comment>
        <translation>
            <numerusform>…och %n fil till</numerusform>
            <numerusform>…och %n filer till</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n przesuniętych pilotów</source>
        <comment>64945</comment>
        <translation>
            <numerusform>%n fjärrkontroll flyttad</numerusform>
            <numerusform>%n fjärrkontroller flyttade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w górę listy</source>
        <comment>64946</comment>
        <translation>
            <numerusform>%n fjärrkontroll flyttad %d pos. upp i listan</numerusform>
            <numerusform>%n fjärrkontroller flyttade %d pos. upp i listan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w dół listy</source>
        <comment>64947</comment>
        <translation>
            <numerusform>%n fjärrkontroll flyttad %d pos. ned i listan</numerusform>
            <numerusform>%n fjärrkontroller flyttade %d pos. ned i listan</numerusform>
        </translation>
    </message>
    <message>
        <source>Czas działania wyjścia %d</source>
        <comment>64968</comment>
        <translation>Aktiveringstid utgång %d</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją ponownie.</source>
        <comment>64927</comment>
        <translation>Fjärrkontrollistan är ofullständig: läsningen från styrenheten avbröts. Läs den igen.</translation>
    </message>
    <message>
        <source>lista pilotów niepełna</source>
        <comment>64928</comment>
        <translation>ofullständig fjärrkontrollista</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna, bo jej odczyt z modułu został przerwany. Piloty, których na niej brak, zostaną skasowane w module. Wysłać ją mimo to?</source>
        <comment>64929</comment>
        <translation>Fjärrkontrollistan är ofullständig eftersom läsningen från styrenheten avbröts. Fjärrkontroller som saknas i listan tas bort från styrenheten. Skicka ändå?</translation>
    </message>
    <message>
        <source>Zapis listy pilotów został przerwany. Moduł może teraz przechowywać część nowej i część poprzedniej listy. Odczytaj listę z modułu albo wyślij dane ponownie.</source>
        <comment>64930</comment>
        <translation>Skrivningen av fjärrkontrollistan avbröts. Styrenheten kan nu innehålla en del av den nya och en del av den föregående listan. Läs listan från styrenheten eller skicka data igen.</translation>
    </message>
    <message>
        <source>Lista pilotów modułu nie została odczytana. Zapis skasuje w nim piloty: %d</source>
        <comment>64931</comment>
        <translation>Styrenhetens fjärrkontrollista har inte lästs. Skrivningen tar bort fjärrkontroller från den: %d</translation>
    </message>
    <message>
        <source>Wiersz %d: niedomknięty lub zbędny cudzysłów.</source>
        <comment>64952</comment>
        <translation>Rad %d: ostängt eller överflödigt citattecken.</translation>
    </message>
    <message>
        <source>Wiersz %d: oczekiwane pola to %s.</source>
        <comment>64953</comment>
        <translation>Rad %d: de förväntade fälten är %s.</translation>
    </message>
    <message>
        <source>Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).</source>
        <comment>64954</comment>
        <translation>Rad %d, kolumn %s: otillåtet värde ”%s” (tillåtet: %s).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa „%s” ma więcej niż %d znaków.</source>
        <comment>64955</comment>
        <translation>Rad %d: namnet ”%s” är längre än %d tecken.</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.</source>
        <comment>64956</comment>
        <translation>Rad %d: namnet innehåller ett tecken som styrenheten inte kan spara: %s.</translation>
    </message>
    <message>
        <source>Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.</source>
        <comment>64957</comment>
        <translation>Filen är varken kodad i UTF-8 eller i windows-1250.</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d wierszy).</source>
        <comment>64958</comment>
        <translation>Filen är för stor för en fjärrkontrollista (över %d MB eller över %d rader).</translation>
    </message>
    <message>
        <source>Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z nazwami skróconymi do %d znaków?</source>
        <comment>64959</comment>
        <translation>Namnen på rad %s är längre än %d tecken. Lägga till fjärrkontrollerna med namn förkortade till %d tecken?</translation>
    </message>
    <message>
        <source>Na porcie %s jest teraz inny adapter, użyto zapamiętanego adaptera na %s.</source>
        <comment>64960</comment>
        <translation>Port %s har nu en annan adapter, den sparade adaptern användes på %s.</translation>
    </message>
    <message>
        <source>Plik zapisany innym kluczem pliku albo niebędący projektem.</source>
        <comment>64996</comment>
        <translation>Filen är sparad med en annan filnyckel eller är inget projekt.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony.</source>
        <comment>64997</comment>
        <translation>Filen är skadad.</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku.</source>
        <comment>64998</comment>
        <translation>Ingen åtkomst till filen.</translation>
    </message>
    <message>
        <source>Ostatnie projekty</source>
        <comment>65026</comment>
        <translation>Senaste projekt</translation>
    </message>
    <message>
        <source>Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.</source>
        <comment>65027</comment>
        <translation>Filen %s finns inte längre. Den har tagits bort från listan över senaste projekt.</translation>
    </message>
    <message>
        <source>Brak ostatnich projektów</source>
        <comment>65028</comment>
        <translation>Inga senaste projekt</translation>
    </message>
    <message>
        <source>brak portu</source>
        <comment>65029</comment>
        <translation>ingen port</translation>
    </message>
    <message>
        <source>Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.</source>
        <comment>65030</comment>
        <translation>Välj en port i listan eller skriv enhetens namn eller sökväg.</translation>
    </message>
    <message>
        <source>Dziennik łącza</source>
        <comment>65031</comment>
        <translation>Länklogg</translation>
    </message>
    <message>
        <source>Dziennik pomocniczy</source>
        <comment>65032</comment>
        <translation>Hjälplogg</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <comment>65033</comment>
        <translation>Spara till fil</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <comment>65034</comment>
        <translation>Textfiler</translation>
    </message>
    <message>
        <source>Łączenie z modułem na porcie %s…</source>
        <comment>65041</comment>
        <translation>Ansluter till styrenheten på port %s…</translation>
    </message>
    <message>
        <source>Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie modułu, wybór portu i prędkość transmisji (19200 bodów).</source>
        <comment>65042</comment>
        <translation>Inget svar från styrenheten på port %s. Kontrollera kabeln, styrenhetens strömförsörjning, valet av port och överföringshastigheten (19200 baud).</translation>
    </message>
    <message>
        <source>Odczyt zacznie się, gdy moduł odpowie.</source>
        <comment>65043</comment>
        <translation>Läsningen startar när styrenheten svarar.</translation>
    </message>
    <message>
        <source>Zapis zacznie się, gdy moduł odpowie.</source>
        <comment>65044</comment>
        <translation>Skrivningen startar när styrenheten svarar.</translation>
    </message>
    <message>
        <source>Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy moduł odpowie.</source>
        <comment>65045</comment>
        <translation>Kommandot avbröts: tryck på knappen igen när styrenheten svarar.</translation>
    </message>
    <message>
        <source>Odczytano konfigurację modułu.</source>
        <comment>65046</comment>
        <translation>Styrenhetens konfiguration har lästs.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pilotów.</source>
        <comment>65047</comment>
        <translation>
            <numerusform>%n fjärrkontroll läst.</numerusform>
            <numerusform>%n fjärrkontroller lästa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano konfigurację w module.</source>
        <comment>65048</comment>
        <translation>Konfigurationen har skrivits till styrenheten.</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano w module %n pilotów.</source>
        <comment>65049</comment>
        <translation>
            <numerusform>%n fjärrkontroll skriven till styrenheten.</numerusform>
            <numerusform>%n fjärrkontroller skrivna till styrenheten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano plik „%s”.</source>
        <comment>65050</comment>
        <translation>Filen ”%s” har sparats.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo zapisu albo wybierz inny folder.</source>
        <comment>65051</comment>
        <translation>Filen ”%s” sparades inte. Kontrollera ledigt diskutrymme och skrivbehörighet eller välj en annan mapp.</translation>
    </message>
    <message>
        <source>Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65052</comment>
        <translation>Läsningen från styrenheten avbröts. Kontrollera anslutningen och tryck på ”%s” igen.</translation>
    </message>
    <message>
        <source>Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65053</comment>
        <translation>Skrivningen till styrenheten avbröts. Kontrollera anslutningen och tryck på ”%s” igen.</translation>
    </message>
    <message>
        <source>Nie dodano żadnego pilota. Popraw plik albo wybierz inny i zaimportuj ponownie.</source>
        <comment>65054</comment>
        <translation>Ingen fjärrkontroll lades till. Rätta filen eller välj en annan och importera igen.</translation>
    </message>
    <message>
        <source>Miga przy każdej odpowiedzi modułu.</source>
        <comment>65055</comment>
        <translation>Blinkar vid varje svar från styrenheten.</translation>
    </message>
    <message>
        <source>Zmiany od ostatniego zapisu: %s.</source>
        <comment>65056</comment>
        <translation>Ändringar sedan senaste sparning: %s.</translation>
    </message>
    <message>
        <source>konfiguracja odczytana z modułu</source>
        <comment>65057</comment>
        <translation>konfiguration läst från styrenheten</translation>
    </message>
    <message>
        <source>lista pilotów odczytana z modułu</source>
        <comment>65058</comment>
        <translation>fjärrkontrollista läst från styrenheten</translation>
    </message>
    <message>
        <source>dane wysłane do modułu</source>
        <comment>65059</comment>
        <translation>data skickade till styrenheten</translation>
    </message>
    <message>
        <source>Twoje zmiany</source>
        <comment>65060</comment>
        <translation>dina ändringar</translation>
    </message>
    <message numerus="yes">
        <source>Zapis sprawdzony: %n pilotów</source>
        <comment>64969</comment>
        <translation>
            <numerusform>Skrivningen kontrollerad: %n fjärrkontroll</numerusform>
            <numerusform>Skrivningen kontrollerad: %n fjärrkontroller</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapis konfiguracji sprawdzony.</source>
        <comment>64970</comment>
        <translation>Skrivningen av konfigurationen kontrollerad.</translation>
    </message>
    <message>
        <source>Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s</source>
        <comment>64971</comment>
        <translation>Läsningen efter skrivningen skiljer sig från skickade data på positionerna: %s</translation>
    </message>
    <message>
        <source>Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).</source>
        <comment>64972</comment>
        <translation>Konfigurationen som lästs efter skrivningen skiljer sig från den skickade (byte: %s).</translation>
    </message>
    <message>
        <source>Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od pozycji %d.</source>
        <comment>64973</comment>
        <translation>Fjärrkontroller som redan skrivits till styrenheten: %d. Skrivningen fortsätter från position %d.</translation>
    </message>
    <message>
        <source>Lista w module nie zaczyna się od pilotów projektu: zapisywane są wszystkie piloty.</source>
        <comment>64974</comment>
        <translation>Listan i styrenheten börjar inte med projektets fjärrkontroller: alla fjärrkontroller skrivs.</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <comment>65011</comment>
        <translation>Hittades inte</translation>
    </message>
    <message>
        <source>filtruj</source>
        <comment>65012</comment>
        <translation>filtrera</translation>
    </message>
    <message>
        <source>Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst</source>
        <comment>65013</comment>
        <translation>Visa bara fjärrkontroller vars serienummer eller namn innehåller söktexten</translation>
    </message>
    <message>
        <source>Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk zachowuje dotychczasowe wyjścia.</source>
        <comment>65014</comment>
        <translation>Styrenheten %s har inte utgångarna: %s. Tillgängliga utgångar: %s. Knappen behåller sina nuvarande utgångar.</translation>
    </message>
    <message>
        <source>Nazwa: najwyżej %d znaków</source>
        <comment>65015</comment>
        <translation>Namn: högst %d tecken</translation>
    </message>
    <message>
        <source>Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.</source>
        <comment>65016</comment>
        <translation>Namnet får ha högst %d tecken: överskjutande tecken togs inte emot.</translation>
    </message>
    <message numerus="yes">
        <source>Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy zapisie do modułu („%s”). Potem można dodać nowe piloty.</source>
        <comment>65017</comment>
        <translation>
            <numerusform>%n fjärrkontroll är markerad för borttagning: dess plats blir ledig vid skrivning till styrenheten (”%s”). Därefter kan nya fjärrkontroller läggas till.</numerusform>
            <numerusform>%n fjärrkontroller är markerade för borttagning: deras platser blir lediga vid skrivning till styrenheten (”%s”). Därefter kan nya fjärrkontroller läggas till.</numerusform>
        </translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>65061</comment>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Pilot odebrany. Teraz puść przycisk i zaczekaj</source>
        <comment>64986</comment>
        <translation>Fjärrkontrollen mottagen. Släpp nu knappen och vänta</translation>
    </message>
    <message>
        <source>Teraz naciśnij ponownie przycisk tego samego pilota</source>
        <comment>64987</comment>
        <translation>Tryck nu på samma fjärrkontrolls knapp igen</translation>
    </message>
    <message>
        <source>Szukaj we wszystkich projektach</source>
        <comment>65076</comment>
        <translation>Sök i alla projekt</translation>
    </message>
    <message>
        <source>Szukaj pilota</source>
        <comment>65077</comment>
        <translation>Sök fjärrkontroll</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>65078</comment>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <comment>65079</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Numer seryjny pilota (same cyfry) albo fragment jego nazwy</source>
        <comment>65080</comment>
        <translation>Fjärrkontrollens serienummer (endast siffror) eller en del av namnet</translation>
    </message>
    <message>
        <source>Przeszukano plików: %d z %d</source>
        <comment>65081</comment>
        <translation>Genomsökta filer: %d av %d</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n pilotów.</source>
        <comment>65082</comment>
        <translation>
            <numerusform>%n fjärrkontroll hittades.</numerusform>
            <numerusform>%n fjärrkontroller hittades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie otwarto %n plików.</source>
        <comment>65083</comment>
        <translation>
            <numerusform>%n fil kunde inte öppnas.</numerusform>
            <numerusform>%n filer kunde inte öppnas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.</source>
        <comment>65084</comment>
        <translation>Ingen sådan fjärrkontroll hittades i något projekt eller någon säkerhetskopia.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <comment>65085</comment>
        <translation>Sökningen avbröts.</translation>
    </message>
    <message>
        <source>kopia zapasowa z %s</source>
        <comment>65086</comment>
        <translation>säkerhetskopia från %s</translation>
    </message>
    <message>
        <source>Dodaj folder</source>
        <comment>65087</comment>
        <translation>Lägg till mapp</translation>
    </message>
    <message>
        <source>Usuń folder</source>
        <comment>65088</comment>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>65089</comment>
        <translation>Styrenhet</translation>
    </message>
    <message>
        <source>Przyciski</source>
        <comment>65090</comment>
        <translation>Knappar</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis odczytem z modułu</source>
        <comment>65091</comment>
        <translation>Kontrollera skrivningen genom att läsa tillbaka från styrenheten</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i pozycje do wyczyszczenia są jak przed zapisem.</source>
        <comment>65092</comment>
        <translation>Styrenheten bekräftade %d av %d fjärrkontroller. Övriga platser i dess lista och platserna som skulle rensas är som före skrivningen.</translation>
    </message>
    <message>
        <source>Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij dane” zapisze je ponownie.</source>
        <comment>65093</comment>
        <translation>Dessa fjärrkontroller förblir markerade som ej skrivna: nästa ”Skicka data” skriver dem igen.</translation>
    </message>
    <message>
        <source>Moduł potwierdził zapis, ale odczyt sprawdzający został przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i naciśnij „%s”, aby zobaczyć, co moduł zawiera.</source>
        <comment>65035</comment>
        <translation>Styrenheten bekräftade skrivningen, men kontrolläsningen avbröts, så skrivningen har inte kontrollerats. Kontrollera anslutningen och tryck på ”%s” för att se vad styrenheten innehåller.</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <comment>65094</comment>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Ponów</source>
        <comment>65095</comment>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Cofnij: %s</source>
        <comment>65096</comment>
        <translation>Ångra: %s</translation>
    </message>
    <message>
        <source>Ponów: %s</source>
        <comment>65097</comment>
        <translation>Gör om: %s</translation>
    </message>
    <message>
        <source>numer seryjny pilota na pozycji %d</source>
        <comment>65098</comment>
        <translation>serienummer för fjärrkontrollen på position %d</translation>
    </message>
    <message>
        <source>nazwa pilota na pozycji %d</source>
        <comment>65099</comment>
        <translation>namn på fjärrkontrollen på position %d</translation>
    </message>
    <message>
        <source>przycisk %d pilota na pozycji %d</source>
        <comment>65100</comment>
        <translation>knapp %d på fjärrkontrollen på position %d</translation>
    </message>
    <message>
        <source>usunięcie pilota %s</source>
        <comment>65101</comment>
        <translation>borttagning av fjärrkontroll %s</translation>
    </message>
    <message>
        <source>wybór wzorca: pilot na pozycji %d</source>
        <comment>65102</comment>
        <translation>val av mall: fjärrkontroll på position %d</translation>
    </message>
    <message>
        <source>dodanie usłyszanego pilota %s</source>
        <comment>65103</comment>
        <translation>tillägg av mottagen fjärrkontroll %s</translation>
    </message>
    <message>
        <source>dodanie pilota na pozycji %d</source>
        <comment>65104</comment>
        <translation>tillägg av fjärrkontroll på position %d</translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku</source>
        <comment>65105</comment>
        <translation>
            <numerusform>import av %n fjärrkontroll från fil</numerusform>
            <numerusform>import av %n fjärrkontroller från fil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku CSV</source>
        <comment>65106</comment>
        <translation>
            <numerusform>import av %n fjärrkontroll från CSV-fil</numerusform>
            <numerusform>import av %n fjärrkontroller från CSV-fil</numerusform>
        </translation>
    </message>
    <message>
        <source>zmiana pola „%s”</source>
        <comment>65107</comment>
        <translation>ändring av fältet ”%s”</translation>
    </message>
    <message numerus="yes">
        <source>usunięcie %n pilotów</source>
        <comment>65121</comment>
        <translation>
            <numerusform>borttagning av %n fjärrkontroll</numerusform>
            <numerusform>borttagning av %n fjärrkontroller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wklejenie %n pilotów</source>
        <comment>65122</comment>
        <translation>
            <numerusform>inklistring av %n fjärrkontroll</numerusform>
            <numerusform>inklistring av %n fjärrkontroller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>przycisk %d dla %n pilotów</source>
        <comment>65123</comment>
        <translation>
            <numerusform>knapp %d för %n fjärrkontroll</numerusform>
            <numerusform>knapp %d för %n fjärrkontroller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunąć %n zaznaczonych pilotów?</source>
        <comment>65124</comment>
        <translation>
            <numerusform>Ta bort %n markerad fjärrkontroll?</numerusform>
            <numerusform>Ta bort %n markerade fjärrkontroller?</numerusform>
        </translation>
    </message>
    <message>
        <source>Usuń piloty</source>
        <comment>65125</comment>
        <translation>Ta bort fjärrkontroller</translation>
    </message>
    <message>
        <source>Wklejanie pilotów</source>
        <comment>65126</comment>
        <translation>Inklistring av fjärrkontroller</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n pilotów o numerach seryjnych już obecnych na liście.</source>
        <comment>65127</comment>
        <translation>
            <numerusform>%n fjärrkontroll hoppades över: dess serienummer finns redan i listan.</numerusform>
            <numerusform>%n fjärrkontroller hoppades över: deras serienummer finns redan i listan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista jest pełna: nie dodano %n pilotów.</source>
        <comment>65128</comment>
        <translation>
            <numerusform>Listan är full: %n fjärrkontroll lades inte till.</numerusform>
            <numerusform>Listan är full: %n fjärrkontroller lades inte till.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schowek nie zawiera wierszy listy pilotów.</source>
        <comment>65129</comment>
        <translation>Urklippet innehåller inga rader från en fjärrkontrollista.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <comment>65140</comment>
        <translation>Spara som…</translation>
    </message>
    <message>
        <source>Kropka po numerze: pozycja zajęta w module.</source>
        <comment>65141</comment>
        <translation>Punkt efter numret: positionen är upptagen i styrenheten.</translation>
    </message>
    <message>
        <source>Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z nazwą skróconą do %d znaków?</source>
        <comment>65142</comment>
        <translation>Namnet på rad %s är längre än %d tecken. Lägga till fjärrkontrollen med namnet förkortat till %d tecken?</translation>
    </message>
    <message>
        <source>Plik „%s” został zmieniony na dysku przez inny program lub inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo to i zastąpić tamte zmiany?</source>
        <comment>65130</comment>
        <translation>Filen ”%s” har ändrats på disken av ett annat program eller en annan person sedan den öppnades eller sparades här. Spara den ändå och ersätta de ändringarna?</translation>
    </message>
    <message>
        <source>Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się ani starym kluczem, ani bez klucza. Zostały bez zmian:</source>
        <comment>65131</comment>
        <translation>De här filerna krypterades inte med den nya nyckeln: de öppnas varken med den gamla nyckeln eller utan nyckel. De har lämnats oförändrade:</translation>
    </message>
    <message>
        <source>Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.</source>
        <comment>65150</comment>
        <translation>En överföring med styrenheten pågår: projektet kan ändras först när den är klar.</translation>
    </message>
    <message>
        <source>Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. Wysłać dane projektu do podłączonego modułu?</source>
        <comment>65151</comment>
        <translation>Det här projektet lästes från styrenhet %s, men styrenhet %s är ansluten. Skicka projektets data till den anslutna styrenheten?</translation>
    </message>
    <message>
        <source>Odczyt listy do kopii zapasowej: %d z %d</source>
        <comment>65152</comment>
        <translation>Läsning av listan för säkerhetskopian: %d av %d</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów: %d z %d</source>
        <comment>65153</comment>
        <translation>Läsning av fjärrkontrollistan: %d av %d</translation>
    </message>
    <message>
        <source>Zapis listy pilotów: %d z %d</source>
        <comment>65154</comment>
        <translation>Skrivning av fjärrkontrollistan: %d av %d</translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu: %d z %d</source>
        <comment>65155</comment>
        <translation>Kontroll av skrivningen: %d av %d</translation>
    </message>
    <message>
        <source>Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)</source>
        <comment>65156</comment>
        <translation>Låt fjärrkontrollerna stå kvar på sina positioner (skrivningen tar cirka %d s i stället för %d s)</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta jego listę od początku do pierwszej różnicy i zapisze resztę.</source>
        <comment>65157</comment>
        <translation>Styrenheten bekräftade %d av %d fjärrkontroller. Nästa ”Skicka data” läser dess lista från början fram till första skillnaden och skriver resten.</translation>
    </message>
    <message>
        <source>włączone</source>
        <comment>65160</comment>
        <translation>på</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <comment>65161</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>stan nieznany</source>
        <comment>65162</comment>
        <translation>okänt läge</translation>
    </message>
</context>
</TS>
