<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is" sourcelanguage="pl">
<context>
    <name>TFORM1</name>
    <message>
        <source>Pokaż hasło</source>
        <comment>MBB_SEE.Hint</comment>
        <translation>Sýna lykilorð</translation>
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
        <translation>Prófanir</translation>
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
        <translation>Leita</translation>
    </message>
    <message>
        <source>Port szeregowy tylko dla tego uruchomienia.</source>
        <comment>CommandLine.port</comment>
        <translation>Raðtengi aðeins fyrir þessa keyrslu.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <comment>CommandLine.portValue</comment>
        <translation>HEITI</translation>
    </message>
    <message>
        <source>Widoki serwisowe (tylko jako pierwszy argument).</source>
        <comment>CommandLine.serw</comment>
        <translation>Þjónustusýn (aðeins sem fyrsta viðfang).</translation>
    </message>
</context>
<context>
    <name>TFORMBACKUPS</name>
    <message>
        <source>Data</source>
        <comment>TV_backups.Columns0</comment>
        <translation>Dagsetning</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>TV_backups.Columns1</comment>
        <translation>Stýrieining</translation>
    </message>
</context>
<context>
    <name>TFORMCHANGES</name>
    <message>
        <source>Zmiana</source>
        <comment>TV_changes.Columns0</comment>
        <translation>Breyting</translation>
    </message>
    <message>
        <source>Pilot / ustawienie</source>
        <comment>TV_changes.Columns1</comment>
        <translation>Fjarstýring / stilling</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <comment>TV_changes.Columns2</comment>
        <translation>Nánar</translation>
    </message>
</context>
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Nie znaleziono plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Engar tungumálaskrár fundust.</translation>
    </message>
</context>
<context>
    <name>TFORMLOGI</name>
    <message>
        <source>Logi</source>
        <comment>FormLogi.Caption</comment>
        <translation>Annálar</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log.Caption</comment>
        <translation>annáll</translation>
    </message>
    <message>
        <source>ExtractDFMcaptions</source>
        <comment>Button1.Caption</comment>
        <translation>ExtractDFMcaptions</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log1.Caption</comment>
        <translation>annáll</translation>
    </message>
</context>
<context>
    <name>Teksty</name>
    <message>
        <source>Nie zapisano danych na dysk.</source>
        <comment>64768</comment>
        <translation>Gögn ekki vistuð á disk.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <comment>64769</comment>
        <translation>Loka forritinu</translation>
    </message>
    <message>
        <source>Zapisz na dysk</source>
        <comment>64770</comment>
        <translation>Vista á disk</translation>
    </message>
    <message>
        <source>Import pilotów</source>
        <comment>64771</comment>
        <translation>Innflutningur fjarstýringa</translation>
    </message>
    <message>
        <source>Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.</source>
        <comment>64784</comment>
        <translation>Forrit til að stilla þráðlausar stýrieiningar ZV-1, ZV-2, ZV-4.</translation>
    </message>
    <message>
        <source>Pilot o tym numerze seryjnym już zarejestrowany na pozycji </source>
        <comment>64785</comment>
        <translation>Fjarstýring með þessu raðnúmeri er þegar pöruð í sæti </translation>
    </message>
    <message>
        <source>Dane modułu</source>
        <comment>64786</comment>
        <translation>Gögn stýrieiningar</translation>
    </message>
    <message>
        <source>W module ustawiono hasło komunikacji</source>
        <comment>64787</comment>
        <translation>Samskiptalykilorð er stillt í stýrieiningunni</translation>
    </message>
    <message>
        <source>Aby uzyskać połączenie wpisz to hasło</source>
        <comment>64788</comment>
        <translation>Sláðu inn þetta lykilorð til að tengjast</translation>
    </message>
    <message>
        <source>impulsowy</source>
        <comment>64789</comment>
        <translation>púls</translation>
    </message>
    <message>
        <source>monostabilny</source>
        <comment>64790</comment>
        <translation>einstöðugur</translation>
    </message>
    <message>
        <source>bistabilny</source>
        <comment>64791</comment>
        <translation>tvístöðugur</translation>
    </message>
    <message>
        <source>typ</source>
        <comment>64792</comment>
        <translation>gerð</translation>
    </message>
    <message>
        <source>Dane pilota wczytano.</source>
        <comment>64793</comment>
        <translation>Gögn fjarstýringar lesin.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowego pilota.</source>
        <comment>64794</comment>
        <translation>Ekkert pláss fyrir nýja fjarstýringu.</translation>
    </message>
    <message>
        <source>Stan</source>
        <comment>64795</comment>
        <translation>Staða</translation>
    </message>
    <message>
        <source>Wyjścia sterowane pilotem</source>
        <comment>64796</comment>
        <translation>Útgangar stýrðir með fjarstýringu</translation>
    </message>
    <message>
        <source>Domyślna konfiguracja</source>
        <comment>64797</comment>
        <translation>Sjálfgefnar stillingar</translation>
    </message>
    <message>
        <source>Zamykanie programu</source>
        <comment>64798</comment>
        <translation>Lokun forrits</translation>
    </message>
    <message>
        <source>Nie zapisano zmian w danych do modułu.</source>
        <comment>64799</comment>
        <translation>Breytingar hafa ekki verið skrifaðar í stýrieininguna.</translation>
    </message>
    <message>
        <source>Blokada programowania z przycisków sterownika</source>
        <comment>64800</comment>
        <translation>Læsa forritun með hnöppum stýrieiningar</translation>
    </message>
    <message>
        <source>Wejście AL</source>
        <comment>64801</comment>
        <translation>Inngangur AL</translation>
    </message>
    <message>
        <source>Wejście AR</source>
        <comment>64802</comment>
        <translation>Inngangur AR</translation>
    </message>
    <message>
        <source>Wyjście LV</source>
        <comment>64803</comment>
        <translation>Útgangur LV</translation>
    </message>
    <message>
        <source>Odbiór</source>
        <comment>64804</comment>
        <translation>Móttaka</translation>
    </message>
    <message>
        <source>Ostatnio odebrany pilot</source>
        <comment>64805</comment>
        <translation>Síðast móttekin fjarstýring</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <comment>64806</comment>
        <translation>TUNGUMÁL</translation>
    </message>
    <message>
        <source>Zapis do modułu</source>
        <comment>64807</comment>
        <translation>Skrifa í stýrieiningu</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <comment>64808</comment>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Pilot</source>
        <comment>64809</comment>
        <translation>Fjarstýring</translation>
    </message>
    <message>
        <source>Usuń pilot</source>
        <comment>64810</comment>
        <translation>Eyða fjarstýringu</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w module?</source>
        <comment>64811</comment>
        <translation>Eyða öllum fjarstýringum í stýrieiningunni?</translation>
    </message>
    <message>
        <source>Zapisać dane wszystkich pilotów?</source>
        <comment>64812</comment>
        <translation>Skrifa gögn allra fjarstýringa?</translation>
    </message>
    <message>
        <source>Wprowadzono błędne hasło.</source>
        <comment>64813</comment>
        <translation>Rangt lykilorð slegið inn.</translation>
    </message>
    <message>
        <source>Bat.</source>
        <comment>64814</comment>
        <translation>Rafhl.</translation>
    </message>
    <message>
        <source>Wzór</source>
        <comment>64815</comment>
        <translation>Sniðmát</translation>
    </message>
    <message>
        <source>Restartuj</source>
        <comment>64816</comment>
        <translation>Endurræsa</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Tungumál forrits</translation>
    </message>
    <message>
        <source>Katalog danych</source>
        <comment>64818</comment>
        <translation>Gagnamappa</translation>
    </message>
    <message>
        <source>domyślny</source>
        <comment>64819</comment>
        <translation>sjálfgefið</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>IS</translation>
    </message>
    <message>
        <source>Rozł. bateria</source>
        <comment>64821</comment>
        <translation>Lítil rafhlaða</translation>
    </message>
    <message>
        <source>Pobierz dane</source>
        <comment>64822</comment>
        <translation>Sækja gögn</translation>
    </message>
    <message>
        <source>Wyślij dane</source>
        <comment>64823</comment>
        <translation>Senda gögn</translation>
    </message>
    <message>
        <source>Połącz/rozłącz</source>
        <comment>64824</comment>
        <translation>Tengja/aftengja</translation>
    </message>
    <message>
        <source>Lp.</source>
        <comment>64825</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Wyjście 1</source>
        <comment>64826</comment>
        <translation>Útgangur 1</translation>
    </message>
    <message>
        <source>Lista pilotów</source>
        <comment>64827</comment>
        <translation>Fjarstýringalisti</translation>
    </message>
    <message>
        <source>Hasło komunikacji</source>
        <comment>64828</comment>
        <translation>Samskiptalykilorð</translation>
    </message>
    <message>
        <source>Wyjście 2</source>
        <comment>64829</comment>
        <translation>Útgangur 2</translation>
    </message>
    <message>
        <source>Wyjście 3</source>
        <comment>64830</comment>
        <translation>Útgangur 3</translation>
    </message>
    <message>
        <source>Wyjście 4</source>
        <comment>64831</comment>
        <translation>Útgangur 4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <comment>64832</comment>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja.</source>
        <comment>64833</comment>
        <translation>Óstudd útgáfa.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>64834</comment>
        <translation>Stillingar</translation>
    </message>
    <message>
        <source>poz.</source>
        <comment>64835</comment>
        <translation>sæti</translation>
    </message>
    <message>
        <source>Połączono z</source>
        <comment>64836</comment>
        <translation>Tengt við</translation>
    </message>
    <message>
        <source>POŁĄCZENIE</source>
        <comment>64837</comment>
        <translation>TENGING</translation>
    </message>
    <message>
        <source>Zrezygnuj</source>
        <comment>64838</comment>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Wpisz hasło jeszcze raz</source>
        <comment>64839</comment>
        <translation>Sláðu lykilorðið inn aftur</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu do programu</source>
        <comment>64840</comment>
        <translation>Sláðu inn aðgangsorð forritsins</translation>
    </message>
    <message>
        <source>Hasło dostępu do programu</source>
        <comment>64841</comment>
        <translation>Aðgangsorð forrits</translation>
    </message>
    <message>
        <source>Klucz szyfrowania plików</source>
        <comment>64842</comment>
        <translation>Skráarlykill</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <comment>64843</comment>
        <translation>INNFLUTNINGUR</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <comment>64844</comment>
        <translation>Reyna aftur</translation>
    </message>
    <message>
        <source>Zaktualizuj program DE zozi.</source>
        <comment>64845</comment>
        <translation>Uppfærðu forritið DE zozi.</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <comment>64846</comment>
        <translation>Breyting á tungumáli forrits</translation>
    </message>
    <message>
        <source>Aby wprowadzić zmiany należy ponownie uruchomić aplikację</source>
        <comment>64847</comment>
        <translation>Endurræsa þarf forritið til að breytingar taki gildi</translation>
    </message>
    <message>
        <source>O programie</source>
        <comment>64848</comment>
        <translation>Um forritið</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <comment>64849</comment>
        <translation>Tengi RS-232</translation>
    </message>
    <message>
        <source>Następny</source>
        <comment>64850</comment>
        <translation>Næsta</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <comment>64851</comment>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <comment>64852</comment>
        <translation>Tenging</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>64853</comment>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>sek</source>
        <comment>64854</comment>
        <translation>sek.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć pliku.</source>
        <comment>64855</comment>
        <translation>Ekki tókst að opna skrána.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <comment>64856</comment>
        <translation>Bæta við</translation>
    </message>
    <message>
        <source>Wersja</source>
        <comment>64857</comment>
        <translation>Útgáfa</translation>
    </message>
    <message>
        <source>nr seryjny</source>
        <comment>64858</comment>
        <translation>raðnúmer</translation>
    </message>
    <message>
        <source>Dodawanie pilotów</source>
        <comment>64859</comment>
        <translation>Pörun fjarstýringa</translation>
    </message>
    <message>
        <source>Pilot już wczytany</source>
        <comment>64860</comment>
        <translation>Fjarstýring þegar pöruð</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk lub wpisz nr seryjny pilota</source>
        <comment>64861</comment>
        <translation>Ýttu á einhvern hnapp eða sláðu inn raðnúmer fjarstýringar</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk pilota</source>
        <comment>64862</comment>
        <translation>Ýttu á einhvern hnapp á fjarstýringunni</translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>64863</comment>
        <translation>Gerð</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <comment>64874</comment>
        <translation>Heiti</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <comment>64875</comment>
        <translation>Virknitími</translation>
    </message>
    <message>
        <source>nowy</source>
        <comment>64876</comment>
        <translation>ný</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <comment>64877</comment>
        <translation>Opna</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <comment>64878</comment>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <comment>64879</comment>
        <translation>Uppsetning</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku.</source>
        <comment>64880</comment>
        <translation>Ekki tókst að vista skrána.</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów nie został ukończony.</source>
        <comment>64881</comment>
        <translation>Lestri fjarstýringalista lauk ekki.</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja sterownika: program nie otworzyłby tego pliku. Nie zapisano.</source>
        <comment>64882</comment>
        <translation>Óstudd útgáfa stýrieiningar: forritið gæti ekki opnað skrána. Ekki vistað.</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program.</source>
        <comment>64883</comment>
        <translation>Tengið er í notkun hjá öðru forriti.</translation>
    </message>
    <message>
        <source>Nie ma takiego portu.</source>
        <comment>64884</comment>
        <translation>Tengið er ekki til.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Engin réttindi á tengið (hópur %s nauðsynlegur).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu.</source>
        <comment>64886</comment>
        <translation>Engin réttindi á tengið.</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <comment>64890</comment>
        <translation>Auðkenni</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>64891</comment>
        <translation>Dagsetning</translation>
    </message>
    <message>
        <source>Plik projektu</source>
        <comment>64892</comment>
        <translation>Verkefnisskrá</translation>
    </message>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>Hn. %d</translation>
    </message>
    <message>
        <source>Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.</source>
        <comment>64894</comment>
        <translation>Ekki tókst að vista afrit. Gögnin voru ekki send.</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <comment>64895</comment>
        <translation>Afrit</translation>
    </message>
    <message>
        <source>Zmiany w module</source>
        <comment>64896</comment>
        <translation>Breytingar í stýrieiningu</translation>
    </message>
    <message>
        <source>Brak zmian. Nic nie zostało wysłane.</source>
        <comment>64901</comment>
        <translation>Engar breytingar. Ekkert var sent.</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <comment>64902</comment>
        <translation>Prenta</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <comment>64903</comment>
        <translation>Vista sem PDF</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <comment>64904</comment>
        <translation>CSV-útflutningur</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <comment>64905</comment>
        <translation>CSV-innflutningur</translation>
    </message>
    <message>
        <source>Port %s jest niedostępny, użyto tego samego adaptera na %s.</source>
        <comment>64906</comment>
        <translation>Tengi %s er ekki tiltækt, sama millistykki notað á %s.</translation>
    </message>
    <message>
        <source>Odczyt listy przed zapisem</source>
        <comment>64907</comment>
        <translation>Lesa listann áður en skrifað er</translation>
    </message>
    <message>
        <source>Pokazuj zmiany przed zapisem</source>
        <comment>64908</comment>
        <translation>Sýna breytingar áður en skrifað er</translation>
    </message>
    <message>
        <source>Wszystkie moduły</source>
        <comment>64909</comment>
        <translation>Allar stýrieiningar</translation>
    </message>
    <message>
        <source>dodany</source>
        <comment>64910</comment>
        <translation>bætt við</translation>
    </message>
    <message>
        <source>usunięty</source>
        <comment>64911</comment>
        <translation>eytt</translation>
    </message>
    <message>
        <source>zmieniony</source>
        <comment>64912</comment>
        <translation>breytt</translation>
    </message>
    <message>
        <source>Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym kluczem:</source>
        <comment>64913</comment>
        <translation>Ekki tókst að dulkóða þessar skrár með nýja lyklinum; þær opnast aðeins með gamla lyklinum:</translation>
    </message>
    <message>
        <source>Zmiana klucza plików</source>
        <comment>64914</comment>
        <translation>Skipt um skráarlykil</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <comment>64920</comment>
        <translation>Staður</translation>
    </message>
    <message>
        <source>Piloty</source>
        <comment>64921</comment>
        <translation>Fjarstýringar</translation>
    </message>
    <message>
        <source>(nie można odczytać)</source>
        <comment>64922</comment>
        <translation>(ekki hægt að lesa)</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony albo zapisany innym kluczem pliku.</source>
        <comment>64940</comment>
        <translation>Skráin er skemmd eða vistuð með öðrum skráarlykli.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.</source>
        <comment>64941</comment>
        <translation>Verkefnisskráin er skemmd. Fjarstýringar lesnar: %d af %d.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.</source>
        <comment>64942</comment>
        <translation>Verkefnisskráin er skemmd og tilgreinir ekki fjölda fjarstýringa. Fjarstýringar lesnar: %d.</translation>
    </message>
    <message>
        <source>Zapis zastąpi całą listę w module: piloty, których brak na tej liście, zostaną z modułu usunięte. Wysłać mimo to?</source>
        <comment>64943</comment>
        <translation>Skrifin koma í stað alls listans í stýrieiningunni: fjarstýringum sem vantar á þennan lista verður eytt úr stýrieiningunni. Senda samt?</translation>
    </message>
    <message>
        <source>przesunięte</source>
        <comment>64944</comment>
        <translation>færðar</translation>
    </message>
    <message>
        <source>Plik językowy %s jest uszkodzony. Program używa tekstów polskich; wybierz inny język lub zainstaluj program ponownie.</source>
        <comment>64950</comment>
        <translation>Tungumálaskráin %s er skemmd. Forritið notar pólska texta; veldu annað tungumál eða settu forritið upp aftur.</translation>
    </message>
    <message>
        <source>Plik językowy jest uszkodzony.</source>
        <comment>64951</comment>
        <translation>Tungumálaskráin er skemmd.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano z pliku %n pilotów.</source>
        <comment>64772</comment>
        <translation>
            <numerusform>%n fjarstýring lesin úr skránni.</numerusform>
            <numerusform>%n fjarstýringar lesnar úr skránni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>%n nýrri fjarstýringu bætt við.</numerusform>
            <numerusform>%n nýjum fjarstýringum bætt við.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dodanych pilotów</source>
        <comment>64897</comment>
        <translation>
            <numerusform>%n fjarstýringu bætt við</numerusform>
            <numerusform>%n fjarstýringum bætt við</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n usuniętych pilotów</source>
        <comment>64898</comment>
        <translation>
            <numerusform>%n fjarstýringu eytt</numerusform>
            <numerusform>%n fjarstýringum eytt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych pilotów</source>
        <comment>64899</comment>
        <translation>
            <numerusform>%n fjarstýringu breytt</numerusform>
            <numerusform>%n fjarstýringum breytt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych ustawień</source>
        <comment>64900</comment>
        <translation>
            <numerusform>%n stillingu breytt</numerusform>
            <numerusform>%n stillingum breytt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…oraz %n innych plików</source>
        <comment>64915</comment>
        <translation>
            <numerusform>…og %n önnur skrá</numerusform>
            <numerusform>…og %n aðrar skrár</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n przesuniętych pilotów</source>
        <comment>64945</comment>
        <translation>
            <numerusform>%n fjarstýring færð</numerusform>
            <numerusform>%n fjarstýringar færðar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w górę listy</source>
        <comment>64946</comment>
        <translation>
            <numerusform>%n fjarstýring færð upp um %d sæti á listanum</numerusform>
            <numerusform>%n fjarstýringar færðar upp um %d sæti á listanum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w dół listy</source>
        <comment>64947</comment>
        <translation>
            <numerusform>%n fjarstýring færð niður um %d sæti á listanum</numerusform>
            <numerusform>%n fjarstýringar færðar niður um %d sæti á listanum</numerusform>
        </translation>
    </message>
    <message>
        <source>Czas działania wyjścia %d</source>
        <comment>64968</comment>
        <translation>Virknitími útgangs %d</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją ponownie.</source>
        <comment>64927</comment>
        <translation>Fjarstýringalistinn er ófullgerður: lestur hans úr stýrieiningunni var rofinn. Lestu hann aftur.</translation>
    </message>
    <message>
        <source>lista pilotów niepełna</source>
        <comment>64928</comment>
        <translation>fjarstýringalisti ófullgerður</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna, bo jej odczyt z modułu został przerwany. Piloty, których na niej brak, zostaną skasowane w module. Wysłać ją mimo to?</source>
        <comment>64929</comment>
        <translation>Fjarstýringalistinn er ófullgerður því lestur hans úr stýrieiningunni var rofinn. Fjarstýringum sem vantar á hann verður eytt úr stýrieiningunni. Senda samt?</translation>
    </message>
    <message>
        <source>Zapis listy pilotów został przerwany. Moduł może teraz przechowywać część nowej i część poprzedniej listy. Odczytaj listę z modułu albo wyślij dane ponownie.</source>
        <comment>64930</comment>
        <translation>Skrif fjarstýringalistans voru rofin. Í stýrieiningunni gæti nú verið hluti nýja listans og hluti þess fyrri. Lestu listann úr stýrieiningunni eða sendu gögnin aftur.</translation>
    </message>
    <message>
        <source>Lista pilotów modułu nie została odczytana. Zapis skasuje w nim piloty: %d</source>
        <comment>64931</comment>
        <translation>Fjarstýringalisti stýrieiningarinnar hefur ekki verið lesinn. Skrifin eyða fjarstýringum úr henni: %d</translation>
    </message>
    <message>
        <source>Wiersz %d: niedomknięty lub zbędny cudzysłów.</source>
        <comment>64952</comment>
        <translation>Lína %d: ólokaðar eða ofauknar gæsalappir.</translation>
    </message>
    <message>
        <source>Wiersz %d: oczekiwane pola to %s.</source>
        <comment>64953</comment>
        <translation>Lína %d: reitirnir eiga að vera %s.</translation>
    </message>
    <message>
        <source>Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).</source>
        <comment>64954</comment>
        <translation>Lína %d, dálkur %s: óleyfilegt gildi „%s“ (leyfilegt: %s).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa „%s” ma więcej niż %d znaków.</source>
        <comment>64955</comment>
        <translation>Lína %d: heitið „%s“ er lengra en %d stafir.</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.</source>
        <comment>64956</comment>
        <translation>Lína %d: heitið inniheldur staf sem stýrieiningin getur ekki vistað: %s.</translation>
    </message>
    <message>
        <source>Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.</source>
        <comment>64957</comment>
        <translation>Skráin er hvorki kóðuð í UTF-8 né windows-1250.</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d wierszy).</source>
        <comment>64958</comment>
        <translation>Skráin er of stór fyrir fjarstýringalista (yfir %d MB eða yfir %d línur).</translation>
    </message>
    <message>
        <source>Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z nazwami skróconymi do %d znaków?</source>
        <comment>64959</comment>
        <translation>Heitin í línum %s eru lengri en %d stafir. Bæta fjarstýringunum við með heitum styttum í %d stafi?</translation>
    </message>
    <message>
        <source>Na porcie %s jest teraz inny adapter, użyto zapamiętanego adaptera na %s.</source>
        <comment>64960</comment>
        <translation>Annað millistykki er nú á tengi %s, vistað millistykki notað á %s.</translation>
    </message>
    <message>
        <source>Plik zapisany innym kluczem pliku albo niebędący projektem.</source>
        <comment>64996</comment>
        <translation>Skráin var vistuð með öðrum skráarlykli eða er ekki verkefni.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony.</source>
        <comment>64997</comment>
        <translation>Skráin er skemmd.</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku.</source>
        <comment>64998</comment>
        <translation>Enginn aðgangur að skránni.</translation>
    </message>
    <message>
        <source>Ostatnie projekty</source>
        <comment>65026</comment>
        <translation>Nýleg verkefni</translation>
    </message>
    <message>
        <source>Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.</source>
        <comment>65027</comment>
        <translation>Skráin %s er ekki lengur til. Hún var fjarlægð af lista yfir nýleg verkefni.</translation>
    </message>
    <message>
        <source>Brak ostatnich projektów</source>
        <comment>65028</comment>
        <translation>Engin nýleg verkefni</translation>
    </message>
    <message>
        <source>brak portu</source>
        <comment>65029</comment>
        <translation>ekkert tengi</translation>
    </message>
    <message>
        <source>Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.</source>
        <comment>65030</comment>
        <translation>Veldu tengi af listanum eða sláðu inn heiti eða slóð tækis.</translation>
    </message>
    <message>
        <source>Dziennik łącza</source>
        <comment>65031</comment>
        <translation>Samskiptaannáll</translation>
    </message>
    <message>
        <source>Dziennik pomocniczy</source>
        <comment>65032</comment>
        <translation>Aukaannáll</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <comment>65033</comment>
        <translation>Vista í skrá</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <comment>65034</comment>
        <translation>Textaskrár</translation>
    </message>
    <message>
        <source>Łączenie z modułem na porcie %s…</source>
        <comment>65041</comment>
        <translation>Tengist stýrieiningu á tengi %s…</translation>
    </message>
    <message>
        <source>Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie modułu, wybór portu i prędkość transmisji (19200 bodów).</source>
        <comment>65042</comment>
        <translation>Ekkert svar frá stýrieiningu á tengi %s. Athugaðu snúruna, straum til stýrieiningar, val á tengi og flutningshraða (19200 baud).</translation>
    </message>
    <message>
        <source>Odczyt zacznie się, gdy moduł odpowie.</source>
        <comment>65043</comment>
        <translation>Lestur hefst þegar stýrieiningin svarar.</translation>
    </message>
    <message>
        <source>Zapis zacznie się, gdy moduł odpowie.</source>
        <comment>65044</comment>
        <translation>Skrif hefjast þegar stýrieiningin svarar.</translation>
    </message>
    <message>
        <source>Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy moduł odpowie.</source>
        <comment>65045</comment>
        <translation>Hætt var við skipunina: ýttu aftur á hnappinn þegar stýrieiningin svarar.</translation>
    </message>
    <message>
        <source>Odczytano konfigurację modułu.</source>
        <comment>65046</comment>
        <translation>Uppsetning stýrieiningar lesin.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pilotów.</source>
        <comment>65047</comment>
        <translation>
            <numerusform>%n fjarstýring lesin.</numerusform>
            <numerusform>%n fjarstýringar lesnar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano konfigurację w module.</source>
        <comment>65048</comment>
        <translation>Uppsetning skrifuð í stýrieininguna.</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano w module %n pilotów.</source>
        <comment>65049</comment>
        <translation>
            <numerusform>%n fjarstýring skrifuð í stýrieininguna.</numerusform>
            <numerusform>%n fjarstýringar skrifaðar í stýrieininguna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano plik „%s”.</source>
        <comment>65050</comment>
        <translation>Skráin „%s“ vistuð.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo zapisu albo wybierz inny folder.</source>
        <comment>65051</comment>
        <translation>Skráin „%s“ var ekki vistuð. Athugaðu laust pláss á diski og skrifheimildir eða veldu aðra möppu.</translation>
    </message>
    <message>
        <source>Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65052</comment>
        <translation>Lestur úr stýrieiningunni var rofinn. Athugaðu tenginguna og ýttu aftur á „%s“.</translation>
    </message>
    <message>
        <source>Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65053</comment>
        <translation>Skrif í stýrieininguna voru rofin. Athugaðu tenginguna og ýttu aftur á „%s“.</translation>
    </message>
    <message>
        <source>Nie dodano żadnego pilota. Popraw plik albo wybierz inny i zaimportuj ponownie.</source>
        <comment>65054</comment>
        <translation>Engri fjarstýringu var bætt við. Lagaðu skrána eða veldu aðra og fluttu inn aftur.</translation>
    </message>
    <message>
        <source>Miga przy każdej odpowiedzi modułu.</source>
        <comment>65055</comment>
        <translation>Blikkar við hvert svar stýrieiningarinnar.</translation>
    </message>
    <message>
        <source>Zmiany od ostatniego zapisu: %s.</source>
        <comment>65056</comment>
        <translation>Breytingar frá síðustu vistun: %s.</translation>
    </message>
    <message>
        <source>konfiguracja odczytana z modułu</source>
        <comment>65057</comment>
        <translation>uppsetning lesin úr stýrieiningunni</translation>
    </message>
    <message>
        <source>lista pilotów odczytana z modułu</source>
        <comment>65058</comment>
        <translation>fjarstýringalisti lesinn úr stýrieiningunni</translation>
    </message>
    <message>
        <source>dane wysłane do modułu</source>
        <comment>65059</comment>
        <translation>gögn send í stýrieininguna</translation>
    </message>
    <message>
        <source>Twoje zmiany</source>
        <comment>65060</comment>
        <translation>þínar breytingar</translation>
    </message>
    <message numerus="yes">
        <source>Zapis sprawdzony: %n pilotów</source>
        <comment>64969</comment>
        <translation>
            <numerusform>Skrif staðfest: %n fjarstýring</numerusform>
            <numerusform>Skrif staðfest: %n fjarstýringar</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapis konfiguracji sprawdzony.</source>
        <comment>64970</comment>
        <translation>Skrif uppsetningar staðfest.</translation>
    </message>
    <message>
        <source>Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s</source>
        <comment>64971</comment>
        <translation>Lestur eftir skrif er frábrugðinn sendum gögnum á sætum: %s</translation>
    </message>
    <message>
        <source>Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).</source>
        <comment>64972</comment>
        <translation>Uppsetning lesin eftir skrif er frábrugðin þeirri sem var send (bæti: %s).</translation>
    </message>
    <message>
        <source>Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od pozycji %d.</source>
        <comment>64973</comment>
        <translation>Fjarstýringar sem þegar eru í stýrieiningunni: %d. Skrifin halda áfram frá sæti %d.</translation>
    </message>
    <message>
        <source>Lista w module nie zaczyna się od pilotów projektu: zapisywane są wszystkie piloty.</source>
        <comment>64974</comment>
        <translation>Listinn í stýrieiningunni byrjar ekki á fjarstýringum verkefnisins: allar fjarstýringar eru skrifaðar.</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <comment>65011</comment>
        <translation>Fannst ekki</translation>
    </message>
    <message>
        <source>filtruj</source>
        <comment>65012</comment>
        <translation>sía</translation>
    </message>
    <message>
        <source>Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst</source>
        <comment>65013</comment>
        <translation>Sýna aðeins fjarstýringar þar sem raðnúmer eða heiti inniheldur leitartextann</translation>
    </message>
    <message>
        <source>Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk zachowuje dotychczasowe wyjścia.</source>
        <comment>65014</comment>
        <translation>Stýrieining %s er ekki með útganga: %s. Tiltækir útgangar: %s. Hnappurinn heldur fyrri útgöngum.</translation>
    </message>
    <message>
        <source>Nazwa: najwyżej %d znaków</source>
        <comment>65015</comment>
        <translation>Heiti: mest %d stafir</translation>
    </message>
    <message>
        <source>Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.</source>
        <comment>65016</comment>
        <translation>Heiti má vera mest %d stafir: umframstöfum var hafnað.</translation>
    </message>
    <message numerus="yes">
        <source>Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy zapisie do modułu („%s”). Potem można dodać nowe piloty.</source>
        <comment>65017</comment>
        <translation>
            <numerusform>%n fjarstýring er merkt til eyðingar: sætið losnar við skrif í stýrieininguna („%s“). Síðan má bæta við nýjum fjarstýringum.</numerusform>
            <numerusform>%n fjarstýringar eru merktar til eyðingar: sætin losna við skrif í stýrieininguna („%s“). Síðan má bæta við nýjum fjarstýringum.</numerusform>
        </translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>65061</comment>
        <translation>Valmynd</translation>
    </message>
    <message>
        <source>Pilot odebrany. Teraz puść przycisk i zaczekaj</source>
        <comment>64986</comment>
        <translation>Fjarstýring móttekin. Slepptu nú hnappnum og bíddu</translation>
    </message>
    <message>
        <source>Teraz naciśnij ponownie przycisk tego samego pilota</source>
        <comment>64987</comment>
        <translation>Ýttu nú aftur á hnapp sömu fjarstýringar</translation>
    </message>
    <message>
        <source>Szukaj we wszystkich projektach</source>
        <comment>65076</comment>
        <translation>Leita í öllum verkefnum</translation>
    </message>
    <message>
        <source>Szukaj pilota</source>
        <comment>65077</comment>
        <translation>Leita að fjarstýringu</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>65078</comment>
        <translation>Leita</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <comment>65079</comment>
        <translation>Stöðva</translation>
    </message>
    <message>
        <source>Numer seryjny pilota (same cyfry) albo fragment jego nazwy</source>
        <comment>65080</comment>
        <translation>Raðnúmer fjarstýringar (aðeins tölustafir) eða hluti af heiti hennar</translation>
    </message>
    <message>
        <source>Przeszukano plików: %d z %d</source>
        <comment>65081</comment>
        <translation>Leitað í skrám: %d af %d</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n pilotów.</source>
        <comment>65082</comment>
        <translation>
            <numerusform>%n fjarstýring fannst.</numerusform>
            <numerusform>%n fjarstýringar fundust.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie otwarto %n plików.</source>
        <comment>65083</comment>
        <translation>
            <numerusform>%n skrá var ekki opnuð.</numerusform>
            <numerusform>%n skrár voru ekki opnaðar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.</source>
        <comment>65084</comment>
        <translation>Engin slík fjarstýring fannst í neinu verkefni né afriti.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <comment>65085</comment>
        <translation>Leit stöðvuð.</translation>
    </message>
    <message>
        <source>kopia zapasowa z %s</source>
        <comment>65086</comment>
        <translation>afrit frá %s</translation>
    </message>
    <message>
        <source>Dodaj folder</source>
        <comment>65087</comment>
        <translation>Bæta við möppu</translation>
    </message>
    <message>
        <source>Usuń folder</source>
        <comment>65088</comment>
        <translation>Fjarlægja möppu</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>65089</comment>
        <translation>Stýrieining</translation>
    </message>
    <message>
        <source>Przyciski</source>
        <comment>65090</comment>
        <translation>Hnappar</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis odczytem z modułu</source>
        <comment>65091</comment>
        <translation>Staðfesta skrif með því að lesa úr stýrieiningunni</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i pozycje do wyczyszczenia są jak przed zapisem.</source>
        <comment>65092</comment>
        <translation>Stýrieiningin staðfesti %d af %d fjarstýringum. Önnur sæti á lista hennar og sæti sem átti að hreinsa eru eins og fyrir skrifin.</translation>
    </message>
    <message>
        <source>Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij dane” zapisze je ponownie.</source>
        <comment>65093</comment>
        <translation>Þessar fjarstýringar eru áfram merktar óskrifaðar: næsta „Senda gögn“ skrifar þær aftur.</translation>
    </message>
    <message>
        <source>Moduł potwierdził zapis, ale odczyt sprawdzający został przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i naciśnij „%s”, aby zobaczyć, co moduł zawiera.</source>
        <comment>65035</comment>
        <translation>Stýrieiningin staðfesti skrifin en lestur til staðfestingar var rofinn, svo skrifin voru ekki athuguð. Athugaðu tenginguna og ýttu á „%s“ til að sjá hvað er í stýrieiningunni.</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <comment>65094</comment>
        <translation>Afturkalla</translation>
    </message>
    <message>
        <source>Ponów</source>
        <comment>65095</comment>
        <translation>Endurgera</translation>
    </message>
    <message>
        <source>Cofnij: %s</source>
        <comment>65096</comment>
        <translation>Afturkalla: %s</translation>
    </message>
    <message>
        <source>Ponów: %s</source>
        <comment>65097</comment>
        <translation>Endurgera: %s</translation>
    </message>
    <message>
        <source>numer seryjny pilota na pozycji %d</source>
        <comment>65098</comment>
        <translation>raðnúmer fjarstýringar í sæti %d</translation>
    </message>
    <message>
        <source>nazwa pilota na pozycji %d</source>
        <comment>65099</comment>
        <translation>heiti fjarstýringar í sæti %d</translation>
    </message>
    <message>
        <source>przycisk %d pilota na pozycji %d</source>
        <comment>65100</comment>
        <translation>hnappur %d á fjarstýringu í sæti %d</translation>
    </message>
    <message>
        <source>usunięcie pilota %s</source>
        <comment>65101</comment>
        <translation>eyðing fjarstýringar %s</translation>
    </message>
    <message>
        <source>wybór wzorca: pilot na pozycji %d</source>
        <comment>65102</comment>
        <translation>val á sniðmáti: fjarstýring í sæti %d</translation>
    </message>
    <message>
        <source>dodanie usłyszanego pilota %s</source>
        <comment>65103</comment>
        <translation>viðbót móttekinnar fjarstýringar %s</translation>
    </message>
    <message>
        <source>dodanie pilota na pozycji %d</source>
        <comment>65104</comment>
        <translation>viðbót fjarstýringar í sæti %d</translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku</source>
        <comment>65105</comment>
        <translation>
            <numerusform>innflutningur %n fjarstýringar úr skrá</numerusform>
            <numerusform>innflutningur %n fjarstýringa úr skrá</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku CSV</source>
        <comment>65106</comment>
        <translation>
            <numerusform>innflutningur %n fjarstýringar úr CSV-skrá</numerusform>
            <numerusform>innflutningur %n fjarstýringa úr CSV-skrá</numerusform>
        </translation>
    </message>
    <message>
        <source>zmiana pola „%s”</source>
        <comment>65107</comment>
        <translation>breyting á reitnum „%s“</translation>
    </message>
    <message numerus="yes">
        <source>usunięcie %n pilotów</source>
        <comment>65121</comment>
        <translation>
            <numerusform>eyðing %n fjarstýringar</numerusform>
            <numerusform>eyðing %n fjarstýringa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wklejenie %n pilotów</source>
        <comment>65122</comment>
        <translation>
            <numerusform>innlíming %n fjarstýringar</numerusform>
            <numerusform>innlíming %n fjarstýringa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>przycisk %d dla %n pilotów</source>
        <comment>65123</comment>
        <translation>
            <numerusform>hnappur %d fyrir %n fjarstýringu</numerusform>
            <numerusform>hnappur %d fyrir %n fjarstýringar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunąć %n zaznaczonych pilotów?</source>
        <comment>65124</comment>
        <translation>
            <numerusform>Eyða %n valinni fjarstýringu?</numerusform>
            <numerusform>Eyða %n völdum fjarstýringum?</numerusform>
        </translation>
    </message>
    <message>
        <source>Usuń piloty</source>
        <comment>65125</comment>
        <translation>Eyða fjarstýringum</translation>
    </message>
    <message>
        <source>Wklejanie pilotów</source>
        <comment>65126</comment>
        <translation>Innlíming fjarstýringa</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n pilotów o numerach seryjnych już obecnych na liście.</source>
        <comment>65127</comment>
        <translation>
            <numerusform>%n fjarstýringu sleppt: raðnúmer hennar er þegar á listanum.</numerusform>
            <numerusform>%n fjarstýringum sleppt: raðnúmer þeirra eru þegar á listanum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista jest pełna: nie dodano %n pilotów.</source>
        <comment>65128</comment>
        <translation>
            <numerusform>Listinn er fullur: %n fjarstýringu var ekki bætt við.</numerusform>
            <numerusform>Listinn er fullur: %n fjarstýringum var ekki bætt við.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schowek nie zawiera wierszy listy pilotów.</source>
        <comment>65129</comment>
        <translation>Klippiborðið inniheldur engar línur úr fjarstýringalista.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <comment>65140</comment>
        <translation>Vista sem…</translation>
    </message>
    <message>
        <source>Kropka po numerze: pozycja zajęta w module.</source>
        <comment>65141</comment>
        <translation>Punktur á eftir númerinu: sætið er í notkun í stýrieiningunni.</translation>
    </message>
    <message>
        <source>Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z nazwą skróconą do %d znaków?</source>
        <comment>65142</comment>
        <translation>Heitið í línu %s er lengra en %d stafir. Bæta fjarstýringunni við með heiti styttu í %d stafi?</translation>
    </message>
    <message>
        <source>Plik „%s” został zmieniony na dysku przez inny program lub inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo to i zastąpić tamte zmiany?</source>
        <comment>65130</comment>
        <translation>Annað forrit eða annar aðili breytti skránni „%s“ á diskinum eftir að hún var opnuð eða vistuð hér. Vista hana samt og skipta út þeim breytingum?</translation>
    </message>
    <message>
        <source>Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się ani starym kluczem, ani bez klucza. Zostały bez zmian:</source>
        <comment>65131</comment>
        <translation>Þessar skrár voru ekki dulkóðaðar með nýja lyklinum: þær opnast hvorki með gamla lyklinum né án lykils. Þær voru látnar óbreyttar:</translation>
    </message>
    <message>
        <source>Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.</source>
        <comment>65150</comment>
        <translation>Gagnaflutningur við stýrieininguna stendur yfir: aðeins er hægt að breyta verkefninu þegar honum er lokið.</translation>
    </message>
    <message>
        <source>Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. Wysłać dane projektu do podłączonego modułu?</source>
        <comment>65151</comment>
        <translation>Þetta verkefni var lesið úr stýrieiningu %s, en stýrieining %s er tengd. Senda gögn verkefnisins í tengdu stýrieininguna?</translation>
    </message>
    <message>
        <source>Odczyt listy do kopii zapasowej: %d z %d</source>
        <comment>65152</comment>
        <translation>Lestur lista fyrir afrit: %d af %d</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów: %d z %d</source>
        <comment>65153</comment>
        <translation>Lestur fjarstýringalista: %d af %d</translation>
    </message>
    <message>
        <source>Zapis listy pilotów: %d z %d</source>
        <comment>65154</comment>
        <translation>Skrif fjarstýringalista: %d af %d</translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu: %d z %d</source>
        <comment>65155</comment>
        <translation>Staðfesting skrifa: %d af %d</translation>
    </message>
    <message>
        <source>Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)</source>
        <comment>65156</comment>
        <translation>Láta fjarstýringarnar vera áfram í sætum sínum (skrifin taka um %d sek. í stað %d sek.)</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta jego listę od początku do pierwszej różnicy i zapisze resztę.</source>
        <comment>65157</comment>
        <translation>Stýrieiningin staðfesti %d af %d fjarstýringum. Næsta „Senda gögn“ les lista hennar frá byrjun að fyrsta mismun og skrifar afganginn.</translation>
    </message>
    <message>
        <source>włączone</source>
        <comment>65160</comment>
        <translation>kveikt</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <comment>65161</comment>
        <translation>slökkt</translation>
    </message>
    <message>
        <source>stan nieznany</source>
        <comment>65162</comment>
        <translation>óþekkt staða</translation>
    </message>
</context>
</TS>
