<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga" sourcelanguage="pl">
<context>
    <name>TFORM1</name>
    <message>
        <source>Pokaż hasło</source>
        <comment>MBB_SEE.Hint</comment>
        <translation>Taispeáin pasfhocal</translation>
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
        <translation>Tástálacha</translation>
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
        <translation>Cuardaigh</translation>
    </message>
    <message>
        <source>Port szeregowy tylko dla tego uruchomienia.</source>
        <comment>CommandLine.port</comment>
        <translation>Port sraitheach don rith seo amháin.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <comment>CommandLine.portValue</comment>
        <translation>AINM</translation>
    </message>
    <message>
        <source>Widoki serwisowe (tylko jako pierwszy argument).</source>
        <comment>CommandLine.serw</comment>
        <translation>Radhairc seirbhíse (mar an chéad argóint amháin).</translation>
    </message>
</context>
<context>
    <name>TFORMBACKUPS</name>
    <message>
        <source>Data</source>
        <comment>TV_backups.Columns0</comment>
        <translation>Dáta</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>TV_backups.Columns1</comment>
        <translation>Rialaitheoir</translation>
    </message>
</context>
<context>
    <name>TFORMCHANGES</name>
    <message>
        <source>Zmiana</source>
        <comment>TV_changes.Columns0</comment>
        <translation>Athrú</translation>
    </message>
    <message>
        <source>Pilot / ustawienie</source>
        <comment>TV_changes.Columns1</comment>
        <translation>Cianrialtán / socrú</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <comment>TV_changes.Columns2</comment>
        <translation>Sonraí</translation>
    </message>
</context>
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Nie znaleziono plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Níor aimsíodh aon chomhad teanga.</translation>
    </message>
</context>
<context>
    <name>TFORMLOGI</name>
    <message>
        <source>Logi</source>
        <comment>FormLogi.Caption</comment>
        <translation>Logaí</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log.Caption</comment>
        <translation>logáil</translation>
    </message>
    <message>
        <source>ExtractDFMcaptions</source>
        <comment>Button1.Caption</comment>
        <translation>ExtractDFMcaptions</translation>
    </message>
    <message>
        <source>log</source>
        <comment>CB_log1.Caption</comment>
        <translation>logáil</translation>
    </message>
</context>
<context>
    <name>Teksty</name>
    <message>
        <source>Nie zapisano danych na dysk.</source>
        <comment>64768</comment>
        <translation>Níor sábháladh na sonraí ar an diosca.</translation>
    </message>
    <message>
        <source>Zamknij program</source>
        <comment>64769</comment>
        <translation>Dún an ríomhchlár</translation>
    </message>
    <message>
        <source>Zapisz na dysk</source>
        <comment>64770</comment>
        <translation>Sábháil ar an diosca</translation>
    </message>
    <message>
        <source>Import pilotów</source>
        <comment>64771</comment>
        <translation>Iompórtáil cianrialtán</translation>
    </message>
    <message>
        <source>Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.</source>
        <comment>64784</comment>
        <translation>Ríomhchlár chun rialaitheoirí raidió ZV-1, ZV-2, ZV-4 a chumrú.</translation>
    </message>
    <message>
        <source>Pilot o tym numerze seryjnym już zarejestrowany na pozycji </source>
        <comment>64785</comment>
        <translation>Tá cianrialtán leis an tsraithuimhir seo foghlamtha cheana ag suíomh </translation>
    </message>
    <message>
        <source>Dane modułu</source>
        <comment>64786</comment>
        <translation>Sonraí an rialaitheora</translation>
    </message>
    <message>
        <source>W module ustawiono hasło komunikacji</source>
        <comment>64787</comment>
        <translation>Tá pasfhocal cumarsáide socraithe sa rialaitheoir</translation>
    </message>
    <message>
        <source>Aby uzyskać połączenie wpisz to hasło</source>
        <comment>64788</comment>
        <translation>Chun ceangal, iontráil an pasfhocal seo</translation>
    </message>
    <message>
        <source>impulsowy</source>
        <comment>64789</comment>
        <translation>bíogach</translation>
    </message>
    <message>
        <source>monostabilny</source>
        <comment>64790</comment>
        <translation>aonchobhsaí</translation>
    </message>
    <message>
        <source>bistabilny</source>
        <comment>64791</comment>
        <translation>déchobhsaí</translation>
    </message>
    <message>
        <source>typ</source>
        <comment>64792</comment>
        <translation>cineál</translation>
    </message>
    <message>
        <source>Dane pilota wczytano.</source>
        <comment>64793</comment>
        <translation>Léadh sonraí an chianrialtáin.</translation>
    </message>
    <message>
        <source>Brak miejsca na nowego pilota.</source>
        <comment>64794</comment>
        <translation>Níl spás do chianrialtán nua.</translation>
    </message>
    <message>
        <source>Stan</source>
        <comment>64795</comment>
        <translation>Staid</translation>
    </message>
    <message>
        <source>Wyjścia sterowane pilotem</source>
        <comment>64796</comment>
        <translation>Aschuir faoi smacht cianrialtáin</translation>
    </message>
    <message>
        <source>Domyślna konfiguracja</source>
        <comment>64797</comment>
        <translation>Cumraíocht réamhshocraithe</translation>
    </message>
    <message>
        <source>Zamykanie programu</source>
        <comment>64798</comment>
        <translation>Ríomhchlár á dhúnadh</translation>
    </message>
    <message>
        <source>Nie zapisano zmian w danych do modułu.</source>
        <comment>64799</comment>
        <translation>Níor scríobhadh na hathruithe chuig an rialaitheoir.</translation>
    </message>
    <message>
        <source>Blokada programowania z przycisków sterownika</source>
        <comment>64800</comment>
        <translation>Glas ríomhchláraithe ó chnaipí an rialaitheora</translation>
    </message>
    <message>
        <source>Wejście AL</source>
        <comment>64801</comment>
        <translation>Ionchur AL</translation>
    </message>
    <message>
        <source>Wejście AR</source>
        <comment>64802</comment>
        <translation>Ionchur AR</translation>
    </message>
    <message>
        <source>Wyjście LV</source>
        <comment>64803</comment>
        <translation>Aschur LV</translation>
    </message>
    <message>
        <source>Odbiór</source>
        <comment>64804</comment>
        <translation>Glacadh</translation>
    </message>
    <message>
        <source>Ostatnio odebrany pilot</source>
        <comment>64805</comment>
        <translation>Cianrialtán is déanaí a fuarthas</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <comment>64806</comment>
        <translation>TEANGA</translation>
    </message>
    <message>
        <source>Zapis do modułu</source>
        <comment>64807</comment>
        <translation>Scríobh chuig an rialaitheoir</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <comment>64808</comment>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Pilot</source>
        <comment>64809</comment>
        <translation>Cianrialtán</translation>
    </message>
    <message>
        <source>Usuń pilot</source>
        <comment>64810</comment>
        <translation>Scrios cianrialtán</translation>
    </message>
    <message>
        <source>Skasować wszystkie piloty w module?</source>
        <comment>64811</comment>
        <translation>Gach cianrialtán sa rialaitheoir a scriosadh?</translation>
    </message>
    <message>
        <source>Zapisać dane wszystkich pilotów?</source>
        <comment>64812</comment>
        <translation>Sonraí gach cianrialtáin a scríobh?</translation>
    </message>
    <message>
        <source>Wprowadzono błędne hasło.</source>
        <comment>64813</comment>
        <translation>Pasfhocal mícheart.</translation>
    </message>
    <message>
        <source>Bat.</source>
        <comment>64814</comment>
        <translation>Cad.</translation>
    </message>
    <message>
        <source>Wzór</source>
        <comment>64815</comment>
        <translation>Teimpléad</translation>
    </message>
    <message>
        <source>Restartuj</source>
        <comment>64816</comment>
        <translation>Atosaigh</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Teanga an ríomhchláir</translation>
    </message>
    <message>
        <source>Katalog danych</source>
        <comment>64818</comment>
        <translation>Fillteán sonraí</translation>
    </message>
    <message>
        <source>domyślny</source>
        <comment>64819</comment>
        <translation>réamhshocrú</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>IE</translation>
    </message>
    <message>
        <source>Rozł. bateria</source>
        <comment>64821</comment>
        <translation>Cadhnra lag</translation>
    </message>
    <message>
        <source>Pobierz dane</source>
        <comment>64822</comment>
        <translation>Faigh sonraí</translation>
    </message>
    <message>
        <source>Wyślij dane</source>
        <comment>64823</comment>
        <translation>Seol sonraí</translation>
    </message>
    <message>
        <source>Połącz/rozłącz</source>
        <comment>64824</comment>
        <translation>Ceangail/dícheangail</translation>
    </message>
    <message>
        <source>Lp.</source>
        <comment>64825</comment>
        <translation>Uimh.</translation>
    </message>
    <message>
        <source>Wyjście 1</source>
        <comment>64826</comment>
        <translation>Aschur 1</translation>
    </message>
    <message>
        <source>Lista pilotów</source>
        <comment>64827</comment>
        <translation>Liosta cianrialtán</translation>
    </message>
    <message>
        <source>Hasło komunikacji</source>
        <comment>64828</comment>
        <translation>Pasfhocal cumarsáide</translation>
    </message>
    <message>
        <source>Wyjście 2</source>
        <comment>64829</comment>
        <translation>Aschur 2</translation>
    </message>
    <message>
        <source>Wyjście 3</source>
        <comment>64830</comment>
        <translation>Aschur 3</translation>
    </message>
    <message>
        <source>Wyjście 4</source>
        <comment>64831</comment>
        <translation>Aschur 4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <comment>64832</comment>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja.</source>
        <comment>64833</comment>
        <translation>Leagan nach dtacaítear leis.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>64834</comment>
        <translation>Socruithe</translation>
    </message>
    <message>
        <source>poz.</source>
        <comment>64835</comment>
        <translation>suíomh</translation>
    </message>
    <message>
        <source>Połączono z</source>
        <comment>64836</comment>
        <translation>Ceangailte le</translation>
    </message>
    <message>
        <source>POŁĄCZENIE</source>
        <comment>64837</comment>
        <translation>CEANGAL</translation>
    </message>
    <message>
        <source>Zrezygnuj</source>
        <comment>64838</comment>
        <translation>Cuir ar ceal</translation>
    </message>
    <message>
        <source>Wpisz hasło jeszcze raz</source>
        <comment>64839</comment>
        <translation>Iontráil an pasfhocal arís</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu do programu</source>
        <comment>64840</comment>
        <translation>Iontráil pasfhocal an ríomhchláir</translation>
    </message>
    <message>
        <source>Hasło dostępu do programu</source>
        <comment>64841</comment>
        <translation>Pasfhocal an ríomhchláir</translation>
    </message>
    <message>
        <source>Klucz szyfrowania plików</source>
        <comment>64842</comment>
        <translation>Eochair chriptithe comhad</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <comment>64843</comment>
        <translation>IOMPÓRTÁIL</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <comment>64844</comment>
        <translation>Atriail</translation>
    </message>
    <message>
        <source>Zaktualizuj program DE zozi.</source>
        <comment>64845</comment>
        <translation>Nuashonraigh an ríomhchlár DE zozi.</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <comment>64846</comment>
        <translation>Athrú teanga an fheidhmchláir</translation>
    </message>
    <message>
        <source>Aby wprowadzić zmiany należy ponownie uruchomić aplikację</source>
        <comment>64847</comment>
        <translation>Atosaigh an feidhmchlár chun na hathruithe a chur i bhfeidhm</translation>
    </message>
    <message>
        <source>O programie</source>
        <comment>64848</comment>
        <translation>Maidir leis an ríomhchlár</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <comment>64849</comment>
        <translation>Port RS-232</translation>
    </message>
    <message>
        <source>Następny</source>
        <comment>64850</comment>
        <translation>Ar aghaidh</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <comment>64851</comment>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <comment>64852</comment>
        <translation>Ceangal</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>64853</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>sek</source>
        <comment>64854</comment>
        <translation>soic.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć pliku.</source>
        <comment>64855</comment>
        <translation>Níorbh fhéidir an comhad a oscailt.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <comment>64856</comment>
        <translation>Cuir leis</translation>
    </message>
    <message>
        <source>Wersja</source>
        <comment>64857</comment>
        <translation>Leagan</translation>
    </message>
    <message>
        <source>nr seryjny</source>
        <comment>64858</comment>
        <translation>sraithuimhir</translation>
    </message>
    <message>
        <source>Dodawanie pilotów</source>
        <comment>64859</comment>
        <translation>Foghlaim cianrialtán</translation>
    </message>
    <message>
        <source>Pilot już wczytany</source>
        <comment>64860</comment>
        <translation>Cianrialtán foghlamtha cheana</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk lub wpisz nr seryjny pilota</source>
        <comment>64861</comment>
        <translation>Brúigh cnaipe ar bith nó iontráil sraithuimhir an chianrialtáin</translation>
    </message>
    <message>
        <source>Naciśnij dowolny przycisk pilota</source>
        <comment>64862</comment>
        <translation>Brúigh cnaipe ar bith ar an gcianrialtán</translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>64863</comment>
        <translation>Cineál</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <comment>64874</comment>
        <translation>Ainm</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <comment>64875</comment>
        <translation>Fad gníomhachtaithe</translation>
    </message>
    <message>
        <source>nowy</source>
        <comment>64876</comment>
        <translation>nua</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <comment>64877</comment>
        <translation>Oscail</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <comment>64878</comment>
        <translation>Sábháil</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <comment>64879</comment>
        <translation>Cumraíocht</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku.</source>
        <comment>64880</comment>
        <translation>Níorbh fhéidir an comhad a shábháil.</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów nie został ukończony.</source>
        <comment>64881</comment>
        <translation>Níor críochnaíodh léamh liosta na gcianrialtán.</translation>
    </message>
    <message>
        <source>Nieobsługiwana wersja sterownika: program nie otworzyłby tego pliku. Nie zapisano.</source>
        <comment>64882</comment>
        <translation>Leagan rialaitheora nach dtacaítear leis: ní osclódh an ríomhchlár an comhad. Níor sábháladh.</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program.</source>
        <comment>64883</comment>
        <translation>Tá an port in úsáid ag ríomhchlár eile.</translation>
    </message>
    <message>
        <source>Nie ma takiego portu.</source>
        <comment>64884</comment>
        <translation>Níl a leithéid de phort ann.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Gan cead ar an bport (grúpa %s de dhíth).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu.</source>
        <comment>64886</comment>
        <translation>Gan cead ar an bport.</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <comment>64890</comment>
        <translation>Aitheantóir</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>64891</comment>
        <translation>Dáta</translation>
    </message>
    <message>
        <source>Plik projektu</source>
        <comment>64892</comment>
        <translation>Comhad tionscadail</translation>
    </message>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>Cnp. %d</translation>
    </message>
    <message>
        <source>Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.</source>
        <comment>64894</comment>
        <translation>Níorbh fhéidir cúltaca a shábháil. Níor seoladh na sonraí.</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <comment>64895</comment>
        <translation>Cúltacaí</translation>
    </message>
    <message>
        <source>Zmiany w module</source>
        <comment>64896</comment>
        <translation>Athruithe sa rialaitheoir</translation>
    </message>
    <message>
        <source>Brak zmian. Nic nie zostało wysłane.</source>
        <comment>64901</comment>
        <translation>Gan athruithe. Níor seoladh aon rud.</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <comment>64902</comment>
        <translation>Priontáil</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <comment>64903</comment>
        <translation>Sábháil mar PDF</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <comment>64904</comment>
        <translation>Easpórtáil CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <comment>64905</comment>
        <translation>Iompórtáil CSV</translation>
    </message>
    <message>
        <source>Port %s jest niedostępny, użyto tego samego adaptera na %s.</source>
        <comment>64906</comment>
        <translation>Níl port %s ar fáil, úsáideadh an t-oiriúnóir céanna ar %s.</translation>
    </message>
    <message>
        <source>Odczyt listy przed zapisem</source>
        <comment>64907</comment>
        <translation>Léigh an liosta roimh scríobh</translation>
    </message>
    <message>
        <source>Pokazuj zmiany przed zapisem</source>
        <comment>64908</comment>
        <translation>Taispeáin athruithe roimh scríobh</translation>
    </message>
    <message>
        <source>Wszystkie moduły</source>
        <comment>64909</comment>
        <translation>Gach rialaitheoir</translation>
    </message>
    <message>
        <source>dodany</source>
        <comment>64910</comment>
        <translation>curtha leis</translation>
    </message>
    <message>
        <source>usunięty</source>
        <comment>64911</comment>
        <translation>scriosta</translation>
    </message>
    <message>
        <source>zmieniony</source>
        <comment>64912</comment>
        <translation>athraithe</translation>
    </message>
    <message>
        <source>Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym kluczem:</source>
        <comment>64913</comment>
        <translation>Níorbh fhéidir na comhaid seo a chriptiú leis an eochair nua; ní osclaíonn siad ach leis an seaneochair:</translation>
    </message>
    <message>
        <source>Zmiana klucza plików</source>
        <comment>64914</comment>
        <translation>Athrú eochair na gcomhad</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <comment>64920</comment>
        <translation>Láithreán</translation>
    </message>
    <message>
        <source>Piloty</source>
        <comment>64921</comment>
        <translation>Cianrialtáin</translation>
    </message>
    <message>
        <source>(nie można odczytać)</source>
        <comment>64922</comment>
        <translation>(ní féidir é a léamh)</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony albo zapisany innym kluczem pliku.</source>
        <comment>64940</comment>
        <translation>Tá an comhad truaillithe nó sábháladh é le heochair chomhaid eile.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.</source>
        <comment>64941</comment>
        <translation>Tá comhad an tionscadail truaillithe. Cianrialtáin léite: %d as %d.</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.</source>
        <comment>64942</comment>
        <translation>Tá comhad an tionscadail truaillithe agus ní luann sé líon na gcianrialtán. Cianrialtáin léite: %d.</translation>
    </message>
    <message>
        <source>Zapis zastąpi całą listę w module: piloty, których brak na tej liście, zostaną z modułu usunięte. Wysłać mimo to?</source>
        <comment>64943</comment>
        <translation>Cuirfidh an scríobh an liosta seo in ionad an liosta iomláin sa rialaitheoir: scriosfar ón rialaitheoir na cianrialtáin nach bhfuil ar an liosta seo. Seol mar sin féin?</translation>
    </message>
    <message>
        <source>przesunięte</source>
        <comment>64944</comment>
        <translation>bogtha</translation>
    </message>
    <message>
        <source>Plik językowy %s jest uszkodzony. Program używa tekstów polskich; wybierz inny język lub zainstaluj program ponownie.</source>
        <comment>64950</comment>
        <translation>Tá an comhad teanga %s truaillithe. Úsáideann an ríomhchlár téacsanna Polainnise; roghnaigh teanga eile nó suiteáil an ríomhchlár arís.</translation>
    </message>
    <message>
        <source>Plik językowy jest uszkodzony.</source>
        <comment>64951</comment>
        <translation>Tá an comhad teanga truaillithe.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano z pliku %n pilotów.</source>
        <comment>64772</comment>
        <translation>
            <numerusform>Cianrialtáin léite ón gcomhad: %n.</numerusform>
            <numerusform>Cianrialtáin léite ón gcomhad: %n.</numerusform>
            <numerusform>Cianrialtáin léite ón gcomhad: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>Cianrialtáin nua curtha leis: %n.</numerusform>
            <numerusform>Cianrialtáin nua curtha leis: %n.</numerusform>
            <numerusform>Cianrialtáin nua curtha leis: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dodanych pilotów</source>
        <comment>64897</comment>
        <translation>
            <numerusform>Cianrialtáin curtha leis: %n</numerusform>
            <numerusform>Cianrialtáin curtha leis: %n</numerusform>
            <numerusform>Cianrialtáin curtha leis: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n usuniętych pilotów</source>
        <comment>64898</comment>
        <translation>
            <numerusform>Cianrialtáin scriosta: %n</numerusform>
            <numerusform>Cianrialtáin scriosta: %n</numerusform>
            <numerusform>Cianrialtáin scriosta: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych pilotów</source>
        <comment>64899</comment>
        <translation>
            <numerusform>Cianrialtáin athraithe: %n</numerusform>
            <numerusform>Cianrialtáin athraithe: %n</numerusform>
            <numerusform>Cianrialtáin athraithe: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zmienionych ustawień</source>
        <comment>64900</comment>
        <translation>
            <numerusform>Socruithe athraithe: %n</numerusform>
            <numerusform>Socruithe athraithe: %n</numerusform>
            <numerusform>Socruithe athraithe: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…oraz %n innych plików</source>
        <comment>64915</comment>
        <translation>
            <numerusform>…agus comhaid eile: %n</numerusform>
            <numerusform>…agus comhaid eile: %n</numerusform>
            <numerusform>…agus comhaid eile: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n przesuniętych pilotów</source>
        <comment>64945</comment>
        <translation>
            <numerusform>Cianrialtáin bogtha: %n</numerusform>
            <numerusform>Cianrialtáin bogtha: %n</numerusform>
            <numerusform>Cianrialtáin bogtha: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w górę listy</source>
        <comment>64946</comment>
        <translation>
            <numerusform>Cianrialtáin bogtha %d suíomh suas an liosta: %n</numerusform>
            <numerusform>Cianrialtáin bogtha %d suíomh suas an liosta: %n</numerusform>
            <numerusform>Cianrialtáin bogtha %d suíomh suas an liosta: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pilotów przesuniętych o %d poz. w dół listy</source>
        <comment>64947</comment>
        <translation>
            <numerusform>Cianrialtáin bogtha %d suíomh síos an liosta: %n</numerusform>
            <numerusform>Cianrialtáin bogtha %d suíomh síos an liosta: %n</numerusform>
            <numerusform>Cianrialtáin bogtha %d suíomh síos an liosta: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Czas działania wyjścia %d</source>
        <comment>64968</comment>
        <translation>Fad gníomhachtaithe aschur %d</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją ponownie.</source>
        <comment>64927</comment>
        <translation>Tá liosta na gcianrialtán neamhiomlán: cuireadh isteach ar a léamh ón rialaitheoir. Léigh arís é.</translation>
    </message>
    <message>
        <source>lista pilotów niepełna</source>
        <comment>64928</comment>
        <translation>liosta na gcianrialtán neamhiomlán</translation>
    </message>
    <message>
        <source>Lista pilotów jest niepełna, bo jej odczyt z modułu został przerwany. Piloty, których na niej brak, zostaną skasowane w module. Wysłać ją mimo to?</source>
        <comment>64929</comment>
        <translation>Tá liosta na gcianrialtán neamhiomlán, mar gur cuireadh isteach ar a léamh ón rialaitheoir. Scriosfar ón rialaitheoir na cianrialtáin nach bhfuil ar an liosta. Seol mar sin féin?</translation>
    </message>
    <message>
        <source>Zapis listy pilotów został przerwany. Moduł może teraz przechowywać część nowej i część poprzedniej listy. Odczytaj listę z modułu albo wyślij dane ponownie.</source>
        <comment>64930</comment>
        <translation>Cuireadh isteach ar scríobh liosta na gcianrialtán. D&apos;fhéadfadh cuid den liosta nua agus cuid den seanliosta a bheith sa rialaitheoir anois. Léigh an liosta ón rialaitheoir nó seol na sonraí arís.</translation>
    </message>
    <message>
        <source>Lista pilotów modułu nie została odczytana. Zapis skasuje w nim piloty: %d</source>
        <comment>64931</comment>
        <translation>Níor léadh liosta cianrialtán an rialaitheora. Cianrialtáin a scriosfaidh an scríobh as: %d</translation>
    </message>
    <message>
        <source>Wiersz %d: niedomknięty lub zbędny cudzysłów.</source>
        <comment>64952</comment>
        <translation>Líne %d: comhartha athfhriotail gan dúnadh nó breise.</translation>
    </message>
    <message>
        <source>Wiersz %d: oczekiwane pola to %s.</source>
        <comment>64953</comment>
        <translation>Líne %d: na réimsí a bhfuiltear ag súil leo: %s.</translation>
    </message>
    <message>
        <source>Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).</source>
        <comment>64954</comment>
        <translation>Líne %d, colún %s: luach nach gceadaítear “%s” (ceadaithe: %s).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa „%s” ma więcej niż %d znaków.</source>
        <comment>64955</comment>
        <translation>Líne %d: tá an t-ainm “%s” rófhada (uasmhéid carachtar: %d).</translation>
    </message>
    <message>
        <source>Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.</source>
        <comment>64956</comment>
        <translation>Líne %d: tá carachtar san ainm nach féidir leis an rialaitheoir a stóráil: %s.</translation>
    </message>
    <message>
        <source>Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.</source>
        <comment>64957</comment>
        <translation>Níl an comhad ionchódaithe in UTF-8 ná in windows-1250.</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d wierszy).</source>
        <comment>64958</comment>
        <translation>Tá an comhad rómhór do liosta cianrialtán (méid os cionn %d MB, nó líon na línte os cionn %d).</translation>
    </message>
    <message>
        <source>Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z nazwami skróconymi do %d znaków?</source>
        <comment>64959</comment>
        <translation>Tá na hainmneacha sna línte %s rófhada (uasmhéid carachtar: %d). Na cianrialtáin a chur leis agus a n-ainmneacha giorraithe go dtí an t-uasmhéid (%d)?</translation>
    </message>
    <message>
        <source>Na porcie %s jest teraz inny adapter, użyto zapamiętanego adaptera na %s.</source>
        <comment>64960</comment>
        <translation>Tá oiriúnóir eile ar phort %s anois, úsáideadh an t-oiriúnóir stóráilte ar %s.</translation>
    </message>
    <message>
        <source>Plik zapisany innym kluczem pliku albo niebędący projektem.</source>
        <comment>64996</comment>
        <translation>Sábháladh le heochair chomhaid eile é, nó ní comhad tionscadail é.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony.</source>
        <comment>64997</comment>
        <translation>Tá an comhad truaillithe.</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku.</source>
        <comment>64998</comment>
        <translation>Níl rochtain ar an gcomhad.</translation>
    </message>
    <message>
        <source>Ostatnie projekty</source>
        <comment>65026</comment>
        <translation>Tionscadail le déanaí</translation>
    </message>
    <message>
        <source>Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.</source>
        <comment>65027</comment>
        <translation>Níl an comhad %s ann a thuilleadh. Baineadh é de liosta na dtionscadal le déanaí.</translation>
    </message>
    <message>
        <source>Brak ostatnich projektów</source>
        <comment>65028</comment>
        <translation>Níl aon tionscadal le déanaí</translation>
    </message>
    <message>
        <source>brak portu</source>
        <comment>65029</comment>
        <translation>gan phort</translation>
    </message>
    <message>
        <source>Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.</source>
        <comment>65030</comment>
        <translation>Roghnaigh port ón liosta, nó clóscríobh ainm nó conair an ghléis.</translation>
    </message>
    <message>
        <source>Dziennik łącza</source>
        <comment>65031</comment>
        <translation>Loga an naisc</translation>
    </message>
    <message>
        <source>Dziennik pomocniczy</source>
        <comment>65032</comment>
        <translation>Loga cúnta</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <comment>65033</comment>
        <translation>Sábháil i gcomhad</translation>
    </message>
    <message>
        <source>Pliki tekstowe</source>
        <comment>65034</comment>
        <translation>Comhaid téacs</translation>
    </message>
    <message>
        <source>Łączenie z modułem na porcie %s…</source>
        <comment>65041</comment>
        <translation>Ag ceangal leis an rialaitheoir ar phort %s…</translation>
    </message>
    <message>
        <source>Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie modułu, wybór portu i prędkość transmisji (19200 bodów).</source>
        <comment>65042</comment>
        <translation>Níl freagra ón rialaitheoir ar phort %s. Seiceáil an cábla, soláthar cumhachta an rialaitheora, an port a roghnaíodh agus an ráta baud (19200 baud).</translation>
    </message>
    <message>
        <source>Odczyt zacznie się, gdy moduł odpowie.</source>
        <comment>65043</comment>
        <translation>Tosóidh an léamh nuair a fhreagróidh an rialaitheoir.</translation>
    </message>
    <message>
        <source>Zapis zacznie się, gdy moduł odpowie.</source>
        <comment>65044</comment>
        <translation>Tosóidh an scríobh nuair a fhreagróidh an rialaitheoir.</translation>
    </message>
    <message>
        <source>Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy moduł odpowie.</source>
        <comment>65045</comment>
        <translation>Cealaíodh an t-ordú: brúigh an cnaipe arís nuair a fhreagróidh an rialaitheoir.</translation>
    </message>
    <message>
        <source>Odczytano konfigurację modułu.</source>
        <comment>65046</comment>
        <translation>Léadh cumraíocht an rialaitheora.</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pilotów.</source>
        <comment>65047</comment>
        <translation>
            <numerusform>Cianrialtáin léite: %n.</numerusform>
            <numerusform>Cianrialtáin léite: %n.</numerusform>
            <numerusform>Cianrialtáin léite: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano konfigurację w module.</source>
        <comment>65048</comment>
        <translation>Scríobhadh an chumraíocht chuig an rialaitheoir.</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano w module %n pilotów.</source>
        <comment>65049</comment>
        <translation>
            <numerusform>Cianrialtáin scríofa chuig an rialaitheoir: %n.</numerusform>
            <numerusform>Cianrialtáin scríofa chuig an rialaitheoir: %n.</numerusform>
            <numerusform>Cianrialtáin scríofa chuig an rialaitheoir: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisano plik „%s”.</source>
        <comment>65050</comment>
        <translation>Sábháladh an comhad “%s”.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo zapisu albo wybierz inny folder.</source>
        <comment>65051</comment>
        <translation>Níor sábháladh an comhad “%s”. Seiceáil an spás saor ar an diosca agus an cead scríofa, nó roghnaigh fillteán eile.</translation>
    </message>
    <message>
        <source>Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65052</comment>
        <translation>Cuireadh isteach ar an léamh ón rialaitheoir. Seiceáil an ceangal agus brúigh “%s” arís.</translation>
    </message>
    <message>
        <source>Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij „%s” ponownie.</source>
        <comment>65053</comment>
        <translation>Cuireadh isteach ar an scríobh chuig an rialaitheoir. Seiceáil an ceangal agus brúigh “%s” arís.</translation>
    </message>
    <message>
        <source>Nie dodano żadnego pilota. Popraw plik albo wybierz inny i zaimportuj ponownie.</source>
        <comment>65054</comment>
        <translation>Níor cuireadh aon chianrialtán leis. Ceartaigh an comhad, nó roghnaigh comhad eile agus iompórtáil arís.</translation>
    </message>
    <message>
        <source>Miga przy każdej odpowiedzi modułu.</source>
        <comment>65055</comment>
        <translation>Caochann sé le gach freagra ón rialaitheoir.</translation>
    </message>
    <message>
        <source>Zmiany od ostatniego zapisu: %s.</source>
        <comment>65056</comment>
        <translation>Athruithe ón sábháil dheireanach: %s.</translation>
    </message>
    <message>
        <source>konfiguracja odczytana z modułu</source>
        <comment>65057</comment>
        <translation>cumraíocht léite ón rialaitheoir</translation>
    </message>
    <message>
        <source>lista pilotów odczytana z modułu</source>
        <comment>65058</comment>
        <translation>liosta na gcianrialtán léite ón rialaitheoir</translation>
    </message>
    <message>
        <source>dane wysłane do modułu</source>
        <comment>65059</comment>
        <translation>sonraí seolta chuig an rialaitheoir</translation>
    </message>
    <message>
        <source>Twoje zmiany</source>
        <comment>65060</comment>
        <translation>d&apos;athruithe féin</translation>
    </message>
    <message numerus="yes">
        <source>Zapis sprawdzony: %n pilotów</source>
        <comment>64969</comment>
        <translation>
            <numerusform>Cianrialtáin scríofa agus fíoraithe: %n</numerusform>
            <numerusform>Cianrialtáin scríofa agus fíoraithe: %n</numerusform>
            <numerusform>Cianrialtáin scríofa agus fíoraithe: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapis konfiguracji sprawdzony.</source>
        <comment>64970</comment>
        <translation>Fíoraíodh scríobh na cumraíochta.</translation>
    </message>
    <message>
        <source>Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s</source>
        <comment>64971</comment>
        <translation>Tá difear idir na sonraí a léadh tar éis an scríofa agus na sonraí a seoladh ag na suímh seo: %s</translation>
    </message>
    <message>
        <source>Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).</source>
        <comment>64972</comment>
        <translation>Tá difear idir an chumraíocht a léadh tar éis an scríofa agus an chumraíocht a seoladh (bearta: %s).</translation>
    </message>
    <message>
        <source>Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od pozycji %d.</source>
        <comment>64973</comment>
        <translation>Cianrialtáin scríofa sa rialaitheoir cheana: %d. Leanann an scríobh ar aghaidh ó shuíomh %d.</translation>
    </message>
    <message>
        <source>Lista w module nie zaczyna się od pilotów projektu: zapisywane są wszystkie piloty.</source>
        <comment>64974</comment>
        <translation>Ní thosaíonn an liosta sa rialaitheoir le cianrialtáin an tionscadail: tá na cianrialtáin go léir á scríobh.</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <comment>65011</comment>
        <translation>Níor aimsíodh</translation>
    </message>
    <message>
        <source>filtruj</source>
        <comment>65012</comment>
        <translation>scag</translation>
    </message>
    <message>
        <source>Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst</source>
        <comment>65013</comment>
        <translation>Ná taispeáin ach cianrialtáin a bhfuil an téacs cuardaigh ina sraithuimhir nó ina n-ainm</translation>
    </message>
    <message>
        <source>Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk zachowuje dotychczasowe wyjścia.</source>
        <comment>65014</comment>
        <translation>Níl na haschuir seo ag rialaitheoir %s: %s. Aschuir ar fáil: %s. Coinníonn an cnaipe na haschuir a bhí aige.</translation>
    </message>
    <message>
        <source>Nazwa: najwyżej %d znaków</source>
        <comment>65015</comment>
        <translation>Uasmhéid carachtar san ainm: %d</translation>
    </message>
    <message>
        <source>Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.</source>
        <comment>65016</comment>
        <translation>Uasmhéid carachtar san ainm: %d. Níor glacadh leis na carachtair bhreise.</translation>
    </message>
    <message numerus="yes">
        <source>Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy zapisie do modułu („%s”). Potem można dodać nowe piloty.</source>
        <comment>65017</comment>
        <translation>
            <numerusform>Cianrialtáin marcáilte le scriosadh: %n. Saorfar a n-áiteanna nuair a scríobhfar chuig an rialaitheoir (“%s”). Ansin is féidir cianrialtáin nua a chur leis.</numerusform>
            <numerusform>Cianrialtáin marcáilte le scriosadh: %n. Saorfar a n-áiteanna nuair a scríobhfar chuig an rialaitheoir (“%s”). Ansin is féidir cianrialtáin nua a chur leis.</numerusform>
            <numerusform>Cianrialtáin marcáilte le scriosadh: %n. Saorfar a n-áiteanna nuair a scríobhfar chuig an rialaitheoir (“%s”). Ansin is féidir cianrialtáin nua a chur leis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>65061</comment>
        <translation>Roghchlár</translation>
    </message>
    <message>
        <source>Pilot odebrany. Teraz puść przycisk i zaczekaj</source>
        <comment>64986</comment>
        <translation>Cianrialtán cloiste. Scaoil an cnaipe anois agus fan</translation>
    </message>
    <message>
        <source>Teraz naciśnij ponownie przycisk tego samego pilota</source>
        <comment>64987</comment>
        <translation>Brúigh cnaipe an chianrialtáin chéanna arís anois</translation>
    </message>
    <message>
        <source>Szukaj we wszystkich projektach</source>
        <comment>65076</comment>
        <translation>Cuardaigh i ngach tionscadal</translation>
    </message>
    <message>
        <source>Szukaj pilota</source>
        <comment>65077</comment>
        <translation>Aimsigh cianrialtán</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <comment>65078</comment>
        <translation>Cuardaigh</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <comment>65079</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Numer seryjny pilota (same cyfry) albo fragment jego nazwy</source>
        <comment>65080</comment>
        <translation>Sraithuimhir an chianrialtáin (digití amháin) nó cuid dá ainm</translation>
    </message>
    <message>
        <source>Przeszukano plików: %d z %d</source>
        <comment>65081</comment>
        <translation>Comhaid cuardaithe: %d as %d</translation>
    </message>
    <message numerus="yes">
        <source>Znaleziono %n pilotów.</source>
        <comment>65082</comment>
        <translation>
            <numerusform>Cianrialtáin aimsithe: %n.</numerusform>
            <numerusform>Cianrialtáin aimsithe: %n.</numerusform>
            <numerusform>Cianrialtáin aimsithe: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie otwarto %n plików.</source>
        <comment>65083</comment>
        <translation>
            <numerusform>Comhaid nár osclaíodh: %n.</numerusform>
            <numerusform>Comhaid nár osclaíodh: %n.</numerusform>
            <numerusform>Comhaid nár osclaíodh: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.</source>
        <comment>65084</comment>
        <translation>Níor aimsíodh an cianrialtán sin in aon tionscadal ná cúltaca.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <comment>65085</comment>
        <translation>Stopadh an cuardach.</translation>
    </message>
    <message>
        <source>kopia zapasowa z %s</source>
        <comment>65086</comment>
        <translation>cúltaca ó %s</translation>
    </message>
    <message>
        <source>Dodaj folder</source>
        <comment>65087</comment>
        <translation>Cuir fillteán leis</translation>
    </message>
    <message>
        <source>Usuń folder</source>
        <comment>65088</comment>
        <translation>Bain fillteán</translation>
    </message>
    <message>
        <source>Moduł</source>
        <comment>65089</comment>
        <translation>Rialaitheoir</translation>
    </message>
    <message>
        <source>Przyciski</source>
        <comment>65090</comment>
        <translation>Cnaipí</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis odczytem z modułu</source>
        <comment>65091</comment>
        <translation>Fíoraigh an scríobh trína léamh siar ón rialaitheoir</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i pozycje do wyczyszczenia są jak przed zapisem.</source>
        <comment>65092</comment>
        <translation>Dheimhnigh an rialaitheoir %d as %d cianrialtán. Tá na hionaid eile ina liosta agus na hionaid le glanadh mar a bhí roimh an scríobh.</translation>
    </message>
    <message>
        <source>Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij dane” zapisze je ponownie.</source>
        <comment>65093</comment>
        <translation>Fanann na cianrialtáin seo marcáilte mar neamhscríofa: scríobhfaidh an chéad “Seol sonraí” eile arís iad.</translation>
    </message>
    <message>
        <source>Moduł potwierdził zapis, ale odczyt sprawdzający został przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i naciśnij „%s”, aby zobaczyć, co moduł zawiera.</source>
        <comment>65035</comment>
        <translation>Dheimhnigh an rialaitheoir an scríobh, ach cuireadh isteach ar an léamh seiceála, mar sin níor fíoraíodh an scríobh. Seiceáil an ceangal agus brúigh “%s” le feiceáil cad atá sa rialaitheoir.</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <comment>65094</comment>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Ponów</source>
        <comment>65095</comment>
        <translation>Athdhéan</translation>
    </message>
    <message>
        <source>Cofnij: %s</source>
        <comment>65096</comment>
        <translation>Cealaigh: %s</translation>
    </message>
    <message>
        <source>Ponów: %s</source>
        <comment>65097</comment>
        <translation>Athdhéan: %s</translation>
    </message>
    <message>
        <source>numer seryjny pilota na pozycji %d</source>
        <comment>65098</comment>
        <translation>sraithuimhir an chianrialtáin ag suíomh %d</translation>
    </message>
    <message>
        <source>nazwa pilota na pozycji %d</source>
        <comment>65099</comment>
        <translation>ainm an chianrialtáin ag suíomh %d</translation>
    </message>
    <message>
        <source>przycisk %d pilota na pozycji %d</source>
        <comment>65100</comment>
        <translation>cnaipe %d den chianrialtán ag suíomh %d</translation>
    </message>
    <message>
        <source>usunięcie pilota %s</source>
        <comment>65101</comment>
        <translation>cianrialtán %s a scriosadh</translation>
    </message>
    <message>
        <source>wybór wzorca: pilot na pozycji %d</source>
        <comment>65102</comment>
        <translation>rogha teimpléid: cianrialtán ag suíomh %d</translation>
    </message>
    <message>
        <source>dodanie usłyszanego pilota %s</source>
        <comment>65103</comment>
        <translation>cianrialtán cloiste %s a chur leis</translation>
    </message>
    <message>
        <source>dodanie pilota na pozycji %d</source>
        <comment>65104</comment>
        <translation>cianrialtán a chur leis ag suíomh %d</translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku</source>
        <comment>65105</comment>
        <translation>
            <numerusform>cianrialtáin a iompórtáil ó chomhad: %n</numerusform>
            <numerusform>cianrialtáin a iompórtáil ó chomhad: %n</numerusform>
            <numerusform>cianrialtáin a iompórtáil ó chomhad: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import %n pilotów z pliku CSV</source>
        <comment>65106</comment>
        <translation>
            <numerusform>cianrialtáin a iompórtáil ó chomhad CSV: %n</numerusform>
            <numerusform>cianrialtáin a iompórtáil ó chomhad CSV: %n</numerusform>
            <numerusform>cianrialtáin a iompórtáil ó chomhad CSV: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>zmiana pola „%s”</source>
        <comment>65107</comment>
        <translation>athrú ar an réimse “%s”</translation>
    </message>
    <message numerus="yes">
        <source>usunięcie %n pilotów</source>
        <comment>65121</comment>
        <translation>
            <numerusform>cianrialtáin a scriosadh: %n</numerusform>
            <numerusform>cianrialtáin a scriosadh: %n</numerusform>
            <numerusform>cianrialtáin a scriosadh: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wklejenie %n pilotów</source>
        <comment>65122</comment>
        <translation>
            <numerusform>cianrialtáin a ghreamú: %n</numerusform>
            <numerusform>cianrialtáin a ghreamú: %n</numerusform>
            <numerusform>cianrialtáin a ghreamú: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>przycisk %d dla %n pilotów</source>
        <comment>65123</comment>
        <translation>
            <numerusform>cnaipe %d do chianrialtáin: %n</numerusform>
            <numerusform>cnaipe %d do chianrialtáin: %n</numerusform>
            <numerusform>cnaipe %d do chianrialtáin: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunąć %n zaznaczonych pilotów?</source>
        <comment>65124</comment>
        <translation>
            <numerusform>Cianrialtáin roghnaithe: %n. Iad a scriosadh?</numerusform>
            <numerusform>Cianrialtáin roghnaithe: %n. Iad a scriosadh?</numerusform>
            <numerusform>Cianrialtáin roghnaithe: %n. Iad a scriosadh?</numerusform>
        </translation>
    </message>
    <message>
        <source>Usuń piloty</source>
        <comment>65125</comment>
        <translation>Scrios cianrialtáin</translation>
    </message>
    <message>
        <source>Wklejanie pilotów</source>
        <comment>65126</comment>
        <translation>Cianrialtáin a ghreamú</translation>
    </message>
    <message numerus="yes">
        <source>Pominięto %n pilotów o numerach seryjnych już obecnych na liście.</source>
        <comment>65127</comment>
        <translation>
            <numerusform>Cianrialtáin fágtha ar lár: %n. Tá a sraithuimhreacha ar an liosta cheana.</numerusform>
            <numerusform>Cianrialtáin fágtha ar lár: %n. Tá a sraithuimhreacha ar an liosta cheana.</numerusform>
            <numerusform>Cianrialtáin fágtha ar lár: %n. Tá a sraithuimhreacha ar an liosta cheana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista jest pełna: nie dodano %n pilotów.</source>
        <comment>65128</comment>
        <translation>
            <numerusform>Tá an liosta lán. Cianrialtáin nár cuireadh leis: %n.</numerusform>
            <numerusform>Tá an liosta lán. Cianrialtáin nár cuireadh leis: %n.</numerusform>
            <numerusform>Tá an liosta lán. Cianrialtáin nár cuireadh leis: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schowek nie zawiera wierszy listy pilotów.</source>
        <comment>65129</comment>
        <translation>Níl aon rónna de liosta cianrialtán sa ghearrthaisce.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <comment>65140</comment>
        <translation>Sábháil mar…</translation>
    </message>
    <message>
        <source>Kropka po numerze: pozycja zajęta w module.</source>
        <comment>65141</comment>
        <translation>Ponc i ndiaidh na huimhreach: tá an suíomh in úsáid sa rialaitheoir.</translation>
    </message>
    <message>
        <source>Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z nazwą skróconą do %d znaków?</source>
        <comment>65142</comment>
        <translation>Tá an t-ainm sa líne %s rófhada (uasmhéid carachtar: %d). An cianrialtán a chur leis agus a ainm giorraithe go dtí an t-uasmhéid (%d)?</translation>
    </message>
    <message>
        <source>Plik „%s” został zmieniony na dysku przez inny program lub inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo to i zastąpić tamte zmiany?</source>
        <comment>65130</comment>
        <translation>Athraigh ríomhchlár eile nó duine eile an comhad “%s” ar an diosca ó osclaíodh nó ó sábháladh anseo é. Sábháil é mar sin féin agus cuir na hathruithe sin ar ceal?</translation>
    </message>
    <message>
        <source>Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się ani starym kluczem, ani bez klucza. Zostały bez zmian:</source>
        <comment>65131</comment>
        <translation>Níor criptíodh na comhaid seo leis an eochair nua: ní osclaíonn siad leis an seaneochair ná gan eochair. Fágadh gan athrú iad:</translation>
    </message>
    <message>
        <source>Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.</source>
        <comment>65150</comment>
        <translation>Tá aistriú ar siúl leis an rialaitheoir: ní féidir an tionscadal a athrú go dtí go mbeidh sé críochnaithe.</translation>
    </message>
    <message>
        <source>Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. Wysłać dane projektu do podłączonego modułu?</source>
        <comment>65151</comment>
        <translation>Léadh an tionscadal seo ó rialaitheoir %s, ach tá rialaitheoir %s ceangailte. Seol sonraí an tionscadail chuig an rialaitheoir atá ceangailte?</translation>
    </message>
    <message>
        <source>Odczyt listy do kopii zapasowej: %d z %d</source>
        <comment>65152</comment>
        <translation>Liosta á léamh don chúltaca: %d as %d</translation>
    </message>
    <message>
        <source>Odczyt listy pilotów: %d z %d</source>
        <comment>65153</comment>
        <translation>Liosta na gcianrialtán á léamh: %d as %d</translation>
    </message>
    <message>
        <source>Zapis listy pilotów: %d z %d</source>
        <comment>65154</comment>
        <translation>Liosta na gcianrialtán á scríobh: %d as %d</translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu: %d z %d</source>
        <comment>65155</comment>
        <translation>An scríobh á fhíorú: %d as %d</translation>
    </message>
    <message>
        <source>Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)</source>
        <comment>65156</comment>
        <translation>Fág na cianrialtáin ina suímh (tógann an scríobh thart ar %d soic. in ionad %d soic.)</translation>
    </message>
    <message>
        <source>Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta jego listę od początku do pierwszej różnicy i zapisze resztę.</source>
        <comment>65157</comment>
        <translation>Dheimhnigh an rialaitheoir %d as %d cianrialtán. Léifidh an chéad “Seol sonraí” eile a liosta ón tús go dtí an chéad difríocht agus scríobhfaidh sé an chuid eile.</translation>
    </message>
    <message>
        <source>włączone</source>
        <comment>65160</comment>
        <translation>ar siúl</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <comment>65161</comment>
        <translation>múchta</translation>
    </message>
    <message>
        <source>stan nieznany</source>
        <comment>65162</comment>
        <translation>staid anaithnid</translation>
    </message>
</context>
</TS>
