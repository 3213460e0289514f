/*
 * Holds the program's numbered texts with their built-in Polish wording and turns a number into
 * the text to show. It can draw on the translators installed in the application, on one given
 * translator, or on the built-in Polish. Every lookup starts with a linear scan of the entries
 * table. ResourceText and TextFrom pass the translation through Checked, which refuses one whose
 * printf conversions differ from the Polish source and escapes %n in count texts. CountText
 * instead fills in a count, taking the Polish form by PolishForm's rules or the translation's own
 * plural form. No state is kept between calls: results depend only on the constant table and on
 * the translators installed at the moment of the call.
 */
#include "text_table.h"

#include "format_check.h"

#include <QCoreApplication>
#include <QTranslator>
#include <map>

namespace {

// QT_TRANSLATE_NOOP3 yields {source, disambiguation} and marks the text for lupdate;
// QT_TRANSLATE_N_NOOP3 marks a count text, whose source is the Polish "many" form and whose
// translations have one form per plural form of their language.
struct Entry {
    // The key callers pass to every lookup below; a number missing from the table makes each
    // public function return an empty string.
    int number;
    // Filled by brace initialisation straight from the macro's {source, disambiguation} pair, so
    // its two members must stay in this order.
    struct {
        // UTF-8 Polish text; it is both the built-in wording and the key a translator is searched
        // by, so changing it in the table makes existing translation files miss the entry.
        const char* source;
        // Written out as the entry's number, so the lookup key (context "Teksty", source,
        // disambiguation) stays distinct per number even when two numbers share a Polish source.
        const char* disambiguation;
    } text;
    // The built-in Polish forms for one and for 2-4 of a count text (none for other texts).
    const char* polishOne = nullptr;
    // Whether an entry is a count text is decided from polishOne alone in PrintfPart and Escaped;
    // polishFew is only consulted by PolishForm.
    const char* polishFew = nullptr;
};

// Numbers rise through the table with gaps, but nothing depends on the order, since Find scans the
// whole array; an added entry needs its number, its disambiguation and, for a count text, both
// Polish forms.
const Entry entries[] = {
    {64768, QT_TRANSLATE_NOOP3("Teksty", "Nie zapisano danych na dysk.", "64768")},
    {64769, QT_TRANSLATE_NOOP3("Teksty", "Zamknij program", "64769")},
    {64770, QT_TRANSLATE_NOOP3("Teksty", "Zapisz na dysk", "64770")},
    {64771, QT_TRANSLATE_NOOP3("Teksty", "Import pilotów", "64771")},
    {64772, QT_TRANSLATE_N_NOOP3("Teksty", "Odczytano z pliku %n pilotów.", "64772"),
     "Odczytano z pliku %n pilot.", "Odczytano z pliku %n piloty."},
    {64773, QT_TRANSLATE_N_NOOP3("Teksty", "Dodano %n nowych pilotów.", "64773"),
     "Dodano %n nowy pilot.", "Dodano %n nowe piloty."},
    {64784,
     QT_TRANSLATE_NOOP3("Teksty", "Program do konfiguracji sterowników radiowych ZV-1, ZV-2, ZV-4.",
                        "64784")},
    {64785, QT_TRANSLATE_NOOP3(
                "Teksty", "Pilot o tym numerze seryjnym już zarejestrowany na pozycji ", "64785")},
    {64786, QT_TRANSLATE_NOOP3("Teksty", "Dane modułu", "64786")},
    {64787, QT_TRANSLATE_NOOP3("Teksty", "W module ustawiono hasło komunikacji", "64787")},
    {64788, QT_TRANSLATE_NOOP3("Teksty", "Aby uzyskać połączenie wpisz to hasło", "64788")},
    {64789, QT_TRANSLATE_NOOP3("Teksty", "impulsowy", "64789")},
    {64790, QT_TRANSLATE_NOOP3("Teksty", "monostabilny", "64790")},
    {64791, QT_TRANSLATE_NOOP3("Teksty", "bistabilny", "64791")},
    {64792, QT_TRANSLATE_NOOP3("Teksty", "typ", "64792")},
    {64793, QT_TRANSLATE_NOOP3("Teksty", "Dane pilota wczytano.", "64793")},
    {64794, QT_TRANSLATE_NOOP3("Teksty", "Brak miejsca na nowego pilota.", "64794")},
    {64795, QT_TRANSLATE_NOOP3("Teksty", "Stan", "64795")},
    {64796, QT_TRANSLATE_NOOP3("Teksty", "Wyjścia sterowane pilotem", "64796")},
    {64797, QT_TRANSLATE_NOOP3("Teksty", "Domyślna konfiguracja", "64797")},
    {64798, QT_TRANSLATE_NOOP3("Teksty", "Zamykanie programu", "64798")},
    {64799, QT_TRANSLATE_NOOP3("Teksty", "Nie zapisano zmian w danych do modułu.", "64799")},
    {64800, QT_TRANSLATE_NOOP3("Teksty", "Blokada programowania z przycisków sterownika", "64800")},
    {64801, QT_TRANSLATE_NOOP3("Teksty", "Wejście AL", "64801")},
    {64802, QT_TRANSLATE_NOOP3("Teksty", "Wejście AR", "64802")},
    {64803, QT_TRANSLATE_NOOP3("Teksty", "Wyjście LV", "64803")},
    {64804, QT_TRANSLATE_NOOP3("Teksty", "Odbiór", "64804")},
    {64805, QT_TRANSLATE_NOOP3("Teksty", "Ostatnio odebrany pilot", "64805")},
    {64806, QT_TRANSLATE_NOOP3("Teksty", "JĘZYK", "64806")},
    {64807, QT_TRANSLATE_NOOP3("Teksty", "Zapis do modułu", "64807")},
    {64808, QT_TRANSLATE_NOOP3("Teksty", "Skasuj", "64808")},
    {64809, QT_TRANSLATE_NOOP3("Teksty", "Pilot", "64809")},
    {64810, QT_TRANSLATE_NOOP3("Teksty", "Usuń pilot", "64810")},
    {64811, QT_TRANSLATE_NOOP3("Teksty", "Skasować wszystkie piloty w module?", "64811")},
    {64812, QT_TRANSLATE_NOOP3("Teksty", "Zapisać dane wszystkich pilotów?", "64812")},
    {64813, QT_TRANSLATE_NOOP3("Teksty", "Wprowadzono błędne hasło.", "64813")},
    {64814, QT_TRANSLATE_NOOP3("Teksty", "Bat.", "64814")},
    {64815, QT_TRANSLATE_NOOP3("Teksty", "Wzór", "64815")},
    {64816, QT_TRANSLATE_NOOP3("Teksty", "Restartuj", "64816")},
    {64817, QT_TRANSLATE_NOOP3("Teksty", "Język programu", "64817")},
    {64818, QT_TRANSLATE_NOOP3("Teksty", "Katalog danych", "64818")},
    {64819, QT_TRANSLATE_NOOP3("Teksty", "domyślny", "64819")},
    {64820, QT_TRANSLATE_NOOP3("Teksty", "PL", "64820")},
    {64821, QT_TRANSLATE_NOOP3("Teksty", "Rozł. bateria", "64821")},
    {64822, QT_TRANSLATE_NOOP3("Teksty", "Pobierz dane", "64822")},
    {64823, QT_TRANSLATE_NOOP3("Teksty", "Wyślij dane", "64823")},
    {64824, QT_TRANSLATE_NOOP3("Teksty", "Połącz/rozłącz", "64824")},
    {64825, QT_TRANSLATE_NOOP3("Teksty", "Lp.", "64825")},
    {64826, QT_TRANSLATE_NOOP3("Teksty", "Wyjście 1", "64826")},
    {64827, QT_TRANSLATE_NOOP3("Teksty", "Lista pilotów", "64827")},
    {64828, QT_TRANSLATE_NOOP3("Teksty", "Hasło komunikacji", "64828")},
    {64829, QT_TRANSLATE_NOOP3("Teksty", "Wyjście 2", "64829")},
    {64830, QT_TRANSLATE_NOOP3("Teksty", "Wyjście 3", "64830")},
    {64831, QT_TRANSLATE_NOOP3("Teksty", "Wyjście 4", "64831")},
    {64832, QT_TRANSLATE_NOOP3("Teksty", "Usuń", "64832")},
    {64833, QT_TRANSLATE_NOOP3("Teksty", "Nieobsługiwana wersja.", "64833")},
    {64834, QT_TRANSLATE_NOOP3("Teksty", "Ustawienia", "64834")},
    {64835, QT_TRANSLATE_NOOP3("Teksty", "poz.", "64835")},
    {64836, QT_TRANSLATE_NOOP3("Teksty", "Połączono z", "64836")},
    {64837, QT_TRANSLATE_NOOP3("Teksty", "POŁĄCZENIE", "64837")},
    {64838, QT_TRANSLATE_NOOP3("Teksty", "Zrezygnuj", "64838")},
    {64839, QT_TRANSLATE_NOOP3("Teksty", "Wpisz hasło jeszcze raz", "64839")},
    {64840, QT_TRANSLATE_NOOP3("Teksty", "Wpisz hasło dostępu do programu", "64840")},
    {64841, QT_TRANSLATE_NOOP3("Teksty", "Hasło dostępu do programu", "64841")},
    {64842, QT_TRANSLATE_NOOP3("Teksty", "Klucz szyfrowania plików", "64842")},
    {64843, QT_TRANSLATE_NOOP3("Teksty", "IMPORT", "64843")},
    {64844, QT_TRANSLATE_NOOP3("Teksty", "Powtórz", "64844")},
    {64845, QT_TRANSLATE_NOOP3("Teksty", "Zaktualizuj program DE zozi.", "64845")},
    {64846, QT_TRANSLATE_NOOP3("Teksty", "Zmiana języka aplikacji", "64846")},
    {64847, QT_TRANSLATE_NOOP3(
                "Teksty", "Aby wprowadzić zmiany należy ponownie uruchomić aplikację", "64847")},
    {64848, QT_TRANSLATE_NOOP3("Teksty", "O programie", "64848")},
    {64849, QT_TRANSLATE_NOOP3("Teksty", "Port RS-232", "64849")},
    {64850, QT_TRANSLATE_NOOP3("Teksty", "Następny", "64850")},
    {64851, QT_TRANSLATE_NOOP3("Teksty", "Anuluj", "64851")},
    {64852, QT_TRANSLATE_NOOP3("Teksty", "Połączenie", "64852")},
    {64853, QT_TRANSLATE_NOOP3("Teksty", "OK", "64853")},
    {64854, QT_TRANSLATE_NOOP3("Teksty", "sek", "64854")},
    {64855, QT_TRANSLATE_NOOP3("Teksty", "Nie udało się otworzyć pliku.", "64855")},
    {64856, QT_TRANSLATE_NOOP3("Teksty", "Dodaj", "64856")},
    {64857, QT_TRANSLATE_NOOP3("Teksty", "Wersja", "64857")},
    {64858, QT_TRANSLATE_NOOP3("Teksty", "nr seryjny", "64858")},
    {64859, QT_TRANSLATE_NOOP3("Teksty", "Dodawanie pilotów", "64859")},
    {64860, QT_TRANSLATE_NOOP3("Teksty", "Pilot już wczytany", "64860")},
    {64861, QT_TRANSLATE_NOOP3("Teksty", "Naciśnij dowolny przycisk lub wpisz nr seryjny pilota",
                               "64861")},
    {64862, QT_TRANSLATE_NOOP3("Teksty", "Naciśnij dowolny przycisk pilota", "64862")},
    {64863, QT_TRANSLATE_NOOP3("Teksty", "Typ", "64863")},
    {64874, QT_TRANSLATE_NOOP3("Teksty", "Nazwa", "64874")},
    {64875, QT_TRANSLATE_NOOP3("Teksty", "Czas działania", "64875")},
    {64876, QT_TRANSLATE_NOOP3("Teksty", "nowy", "64876")},
    {64877, QT_TRANSLATE_NOOP3("Teksty", "Otwórz", "64877")},
    {64878, QT_TRANSLATE_NOOP3("Teksty", "Zapisz", "64878")},
    {64879, QT_TRANSLATE_NOOP3("Teksty", "Konfiguracja", "64879")},
    {64880, QT_TRANSLATE_NOOP3("Teksty", "Nie udało się zapisać pliku.", "64880")},
    {64881, QT_TRANSLATE_NOOP3("Teksty", "Odczyt listy pilotów nie został ukończony.", "64881")},
    {64882, QT_TRANSLATE_NOOP3("Teksty",
                               "Nieobsługiwana wersja sterownika: program nie otworzyłby tego "
                               "pliku. Nie zapisano.",
                               "64882")},
    {64883, QT_TRANSLATE_NOOP3("Teksty", "Port jest zajęty przez inny program.", "64883")},
    {64884, QT_TRANSLATE_NOOP3("Teksty", "Nie ma takiego portu.", "64884")},
    {64885, QT_TRANSLATE_NOOP3("Teksty", "Brak uprawnień do portu (potrzebna grupa %s).", "64885")},
    {64886, QT_TRANSLATE_NOOP3("Teksty", "Brak uprawnień do portu.", "64886")},
    {64890, QT_TRANSLATE_NOOP3("Teksty", "Identyfikator", "64890")},
    {64891, QT_TRANSLATE_NOOP3("Teksty", "Data", "64891")},
    {64892, QT_TRANSLATE_NOOP3("Teksty", "Plik projektu", "64892")},
    {64893, QT_TRANSLATE_NOOP3("Teksty", "Prz. %d", "64893")},
    {64894, QT_TRANSLATE_NOOP3("Teksty",
                               "Nie udało się zapisać kopii zapasowej. Dane nie zostały wysłane.",
                               "64894")},
    {64895, QT_TRANSLATE_NOOP3("Teksty", "Kopie zapasowe", "64895")},
    {64896, QT_TRANSLATE_NOOP3("Teksty", "Zmiany w module", "64896")},
    {64897, QT_TRANSLATE_N_NOOP3("Teksty", "%n dodanych pilotów", "64897"), "%n dodany pilot",
     "%n dodane piloty"},
    {64898, QT_TRANSLATE_N_NOOP3("Teksty", "%n usuniętych pilotów", "64898"), "%n usunięty pilot",
     "%n usunięte piloty"},
    {64899, QT_TRANSLATE_N_NOOP3("Teksty", "%n zmienionych pilotów", "64899"), "%n zmieniony pilot",
     "%n zmienione piloty"},
    {64900, QT_TRANSLATE_N_NOOP3("Teksty", "%n zmienionych ustawień", "64900"),
     "%n zmienione ustawienie", "%n zmienione ustawienia"},
    {64901, QT_TRANSLATE_NOOP3("Teksty", "Brak zmian. Nic nie zostało wysłane.", "64901")},
    {64902, QT_TRANSLATE_NOOP3("Teksty", "Drukuj", "64902")},
    {64903, QT_TRANSLATE_NOOP3("Teksty", "Zapisz jako PDF", "64903")},
    {64904, QT_TRANSLATE_NOOP3("Teksty", "Eksport CSV", "64904")},
    {64905, QT_TRANSLATE_NOOP3("Teksty", "Import CSV", "64905")},
    {64906, QT_TRANSLATE_NOOP3(
                "Teksty", "Port %s jest niedostępny, użyto tego samego adaptera na %s.", "64906")},
    {64907, QT_TRANSLATE_NOOP3("Teksty", "Odczyt listy przed zapisem", "64907")},
    {64908, QT_TRANSLATE_NOOP3("Teksty", "Pokazuj zmiany przed zapisem", "64908")},
    {64909, QT_TRANSLATE_NOOP3("Teksty", "Wszystkie moduły", "64909")},
    {64910, QT_TRANSLATE_NOOP3("Teksty", "dodany", "64910")},
    {64911, QT_TRANSLATE_NOOP3("Teksty", "usunięty", "64911")},
    {64912, QT_TRANSLATE_NOOP3("Teksty", "zmieniony", "64912")},
    {64913, QT_TRANSLATE_NOOP3(
                "Teksty",
                "Nie udało się zaszyfrować tych plików nowym kluczem; otwierają się tylko starym "
                "kluczem:",
                "64913")},
    {64914, QT_TRANSLATE_NOOP3("Teksty", "Zmiana klucza plików", "64914")},
    {64915, QT_TRANSLATE_N_NOOP3("Teksty", "…oraz %n innych plików", "64915"), "…oraz %n inny plik",
     "…oraz %n inne pliki"},
    {64920, QT_TRANSLATE_NOOP3("Teksty", "Obiekt", "64920")},
    {64921, QT_TRANSLATE_NOOP3("Teksty", "Piloty", "64921")},
    {64922, QT_TRANSLATE_NOOP3("Teksty", "(nie można odczytać)", "64922")},
    {64927, QT_TRANSLATE_NOOP3(
                "Teksty",
                "Lista pilotów jest niepełna: jej odczyt z modułu został przerwany. Odczytaj ją "
                "ponownie.",
                "64927")},
    {64928, QT_TRANSLATE_NOOP3("Teksty", "lista pilotów niepełna", "64928")},
    {64929, QT_TRANSLATE_NOOP3("Teksty",
                               "Lista pilotów jest niepełna, bo jej odczyt z modułu został "
                               "przerwany. Piloty, których na niej brak, zostaną skasowane w "
                               "module. Wysłać ją mimo to?",
                               "64929")},
    {64930, QT_TRANSLATE_NOOP3("Teksty",
                               "Zapis listy pilotów został przerwany. Moduł może teraz "
                               "przechowywać część nowej i część poprzedniej listy. Odczytaj "
                               "listę z modułu albo wyślij dane ponownie.",
                               "64930")},
    {64931, QT_TRANSLATE_NOOP3("Teksty",
                               "Lista pilotów modułu nie została odczytana. Zapis skasuje w nim "
                               "piloty: %d",
                               "64931")},
    {64940, QT_TRANSLATE_NOOP3("Teksty", "Plik jest uszkodzony albo zapisany innym kluczem pliku.",
                               "64940")},
    {64941, QT_TRANSLATE_NOOP3(
                "Teksty", "Plik projektu jest uszkodzony. Odczytano pilotów: %d z %d.", "64941")},
    {64942, QT_TRANSLATE_NOOP3(
                "Teksty",
                "Plik projektu jest uszkodzony i nie podaje liczby pilotów. Odczytano pilotów: %d.",
                "64942")},
    {64943, QT_TRANSLATE_NOOP3("Teksty",
                               "Zapis zastąpi całą listę w module: piloty, których brak na tej "
                               "liście, zostaną z modułu usunięte. Wysłać mimo to?",
                               "64943")},
    {64944, QT_TRANSLATE_NOOP3("Teksty", "przesunięte", "64944")},
    {64945, QT_TRANSLATE_N_NOOP3("Teksty", "%n przesuniętych pilotów", "64945"),
     "%n przesunięty pilot", "%n przesunięte piloty"},
    {64946,
     QT_TRANSLATE_N_NOOP3("Teksty", "%n pilotów przesuniętych o %d poz. w górę listy", "64946"),
     "%n pilot przesunięty o %d poz. w górę listy", "%n piloty przesunięte o %d poz. w górę listy"},
    {64947,
     QT_TRANSLATE_N_NOOP3("Teksty", "%n pilotów przesuniętych o %d poz. w dół listy", "64947"),
     "%n pilot przesunięty o %d poz. w dół listy", "%n piloty przesunięte o %d poz. w dół listy"},
    {64950, QT_TRANSLATE_NOOP3("Teksty",
                               "Plik językowy %s jest uszkodzony. Program używa tekstów polskich; "
                               "wybierz inny język lub zainstaluj program ponownie.",
                               "64950")},
    {64951, QT_TRANSLATE_NOOP3("Teksty", "Plik językowy jest uszkodzony.", "64951")},
    {64952, QT_TRANSLATE_NOOP3("Teksty", "Wiersz %d: niedomknięty lub zbędny cudzysłów.", "64952")},
    {64953, QT_TRANSLATE_NOOP3("Teksty", "Wiersz %d: oczekiwane pola to %s.", "64953")},
    {64954, QT_TRANSLATE_NOOP3("Teksty",
                               "Wiersz %d, kolumna %s: niedozwolona wartość „%s” (dozwolone: %s).",
                               "64954")},
    {64955,
     QT_TRANSLATE_NOOP3("Teksty", "Wiersz %d: nazwa „%s” ma więcej niż %d znaków.", "64955")},
    {64956, QT_TRANSLATE_NOOP3("Teksty",
                               "Wiersz %d: nazwa zawiera znak, którego sterownik nie zapisze: %s.",
                               "64956")},
    {64957, QT_TRANSLATE_NOOP3("Teksty",
                               "Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250.",
                               "64957")},
    {64958, QT_TRANSLATE_NOOP3("Teksty",
                               "Plik jest za duży jak na listę pilotów (ponad %d MB lub ponad %d "
                               "wierszy).",
                               "64958")},
    {64959, QT_TRANSLATE_NOOP3("Teksty",
                               "Nazwy w wierszach %s są dłuższe niż %d znaków. Dodać piloty z "
                               "nazwami skróconymi do %d znaków?",
                               "64959")},
    {64960, QT_TRANSLATE_NOOP3("Teksty",
                               "Na porcie %s jest teraz inny adapter, użyto zapamiętanego "
                               "adaptera na %s.",
                               "64960")},
    {64968, QT_TRANSLATE_NOOP3("Teksty", "Czas działania wyjścia %d", "64968")},
    {64969, QT_TRANSLATE_N_NOOP3("Teksty", "Zapis sprawdzony: %n pilotów", "64969"),
     "Zapis sprawdzony: %n pilot", "Zapis sprawdzony: %n piloty"},
    {64970, QT_TRANSLATE_NOOP3("Teksty", "Zapis konfiguracji sprawdzony.", "64970")},
    {64971, QT_TRANSLATE_NOOP3("Teksty",
                               "Odczyt po zapisie różni się od wysłanych danych na pozycjach: %s",
                               "64971")},
    {64972, QT_TRANSLATE_NOOP3(
                "Teksty", "Konfiguracja odczytana po zapisie różni się od wysłanej (bajty: %s).",
                "64972")},
    {64973, QT_TRANSLATE_NOOP3("Teksty",
                               "Pilotów już zapisanych w module: %d. Zapis jest kontynuowany od "
                               "pozycji %d.",
                               "64973")},
    {64974, QT_TRANSLATE_NOOP3("Teksty",
                               "Lista w module nie zaczyna się od pilotów projektu: zapisywane są "
                               "wszystkie piloty.",
                               "64974")},
    {64986,
     QT_TRANSLATE_NOOP3("Teksty", "Pilot odebrany. Teraz puść przycisk i zaczekaj", "64986")},
    {64987,
     QT_TRANSLATE_NOOP3("Teksty", "Teraz naciśnij ponownie przycisk tego samego pilota", "64987")},
    {64996, QT_TRANSLATE_NOOP3(
                "Teksty", "Plik zapisany innym kluczem pliku albo niebędący projektem.", "64996")},
    {64997, QT_TRANSLATE_NOOP3("Teksty", "Plik jest uszkodzony.", "64997")},
    {64998, QT_TRANSLATE_NOOP3("Teksty", "Brak dostępu do pliku.", "64998")},
    {65011, QT_TRANSLATE_NOOP3("Teksty", "Nie znaleziono", "65011")},
    {65012, QT_TRANSLATE_NOOP3("Teksty", "filtruj", "65012")},
    {65013,
     QT_TRANSLATE_NOOP3(
         "Teksty", "Pokazuj tylko piloty, których numer seryjny lub nazwa zawiera szukany tekst",
         "65013")},
    {65014, QT_TRANSLATE_NOOP3("Teksty",
                               "Moduł %s nie ma wyjść: %s. Dostępne wyjścia: %s. Przycisk "
                               "zachowuje dotychczasowe wyjścia.",
                               "65014")},
    {65015, QT_TRANSLATE_NOOP3("Teksty", "Nazwa: najwyżej %d znaków", "65015")},
    {65016, QT_TRANSLATE_NOOP3(
                "Teksty", "Nazwa może mieć najwyżej %d znaków: nadmiarowych znaków nie przyjęto.",
                "65016")},
    {65017,
     QT_TRANSLATE_N_NOOP3("Teksty",
                          "Do usunięcia oznaczono %n pilotów: ich miejsca zwolnią się przy "
                          "zapisie do modułu („%s”). Potem można dodać nowe piloty.",
                          "65017"),
     "Do usunięcia oznaczono %n pilota: jego miejsce zwolni się przy zapisie do modułu („%s”). "
     "Potem można dodać nowe piloty.",
     "Do usunięcia oznaczono %n piloty: ich miejsca zwolnią się przy zapisie do modułu („%s”). "
     "Potem można dodać nowe piloty."},
    {65026, QT_TRANSLATE_NOOP3("Teksty", "Ostatnie projekty", "65026")},
    {65027,
     QT_TRANSLATE_NOOP3("Teksty", "Pliku %s już nie ma. Usunięto go z listy ostatnich projektów.",
                        "65027")},
    {65028, QT_TRANSLATE_NOOP3("Teksty", "Brak ostatnich projektów", "65028")},
    {65029, QT_TRANSLATE_NOOP3("Teksty", "brak portu", "65029")},
    {65030,
     QT_TRANSLATE_NOOP3("Teksty", "Wybierz port z listy albo wpisz nazwę lub ścieżkę urządzenia.",
                        "65030")},
    {65031, QT_TRANSLATE_NOOP3("Teksty", "Dziennik łącza", "65031")},
    {65032, QT_TRANSLATE_NOOP3("Teksty", "Dziennik pomocniczy", "65032")},
    {65033, QT_TRANSLATE_NOOP3("Teksty", "Zapisz do pliku", "65033")},
    {65034, QT_TRANSLATE_NOOP3("Teksty", "Pliki tekstowe", "65034")},
    {65035, QT_TRANSLATE_NOOP3("Teksty",
                               "Moduł potwierdził zapis, ale odczyt sprawdzający został "
                               "przerwany, więc zapisu nie sprawdzono. Sprawdź połączenie i "
                               "naciśnij „%s”, aby zobaczyć, co moduł zawiera.",
                               "65035")},
    {65041, QT_TRANSLATE_NOOP3("Teksty", "Łączenie z modułem na porcie %s…", "65041")},
    {65042, QT_TRANSLATE_NOOP3("Teksty",
                               "Brak odpowiedzi modułu na porcie %s. Sprawdź kabel, zasilanie "
                               "modułu, wybór portu i prędkość transmisji (19200 bodów).",
                               "65042")},
    {65043, QT_TRANSLATE_NOOP3("Teksty", "Odczyt zacznie się, gdy moduł odpowie.", "65043")},
    {65044, QT_TRANSLATE_NOOP3("Teksty", "Zapis zacznie się, gdy moduł odpowie.", "65044")},
    {65045, QT_TRANSLATE_NOOP3("Teksty",
                               "Polecenie zostało anulowane: naciśnij przycisk ponownie, gdy "
                               "moduł odpowie.",
                               "65045")},
    {65046, QT_TRANSLATE_NOOP3("Teksty", "Odczytano konfigurację modułu.", "65046")},
    {65047, QT_TRANSLATE_N_NOOP3("Teksty", "Odczytano %n pilotów.", "65047"),
     "Odczytano %n pilota.", "Odczytano %n piloty."},
    {65048, QT_TRANSLATE_NOOP3("Teksty", "Zapisano konfigurację w module.", "65048")},
    {65049, QT_TRANSLATE_N_NOOP3("Teksty", "Zapisano w module %n pilotów.", "65049"),
     "Zapisano w module %n pilota.", "Zapisano w module %n piloty."},
    {65050, QT_TRANSLATE_NOOP3("Teksty", "Zapisano plik „%s”.", "65050")},
    {65051, QT_TRANSLATE_NOOP3("Teksty",
                               "Nie zapisano pliku „%s”. Sprawdź wolne miejsce na dysku i prawo "
                               "zapisu albo wybierz inny folder.",
                               "65051")},
    {65052, QT_TRANSLATE_NOOP3("Teksty",
                               "Odczyt z modułu został przerwany. Sprawdź połączenie i naciśnij "
                               "„%s” ponownie.",
                               "65052")},
    {65053, QT_TRANSLATE_NOOP3("Teksty",
                               "Zapis do modułu został przerwany. Sprawdź połączenie i naciśnij "
                               "„%s” ponownie.",
                               "65053")},
    {65054, QT_TRANSLATE_NOOP3("Teksty",
                               "Nie dodano żadnego pilota. Popraw plik albo wybierz inny i "
                               "zaimportuj ponownie.",
                               "65054")},
    {65055, QT_TRANSLATE_NOOP3("Teksty", "Miga przy każdej odpowiedzi modułu.", "65055")},
    {65056, QT_TRANSLATE_NOOP3("Teksty", "Zmiany od ostatniego zapisu: %s.", "65056")},
    {65057, QT_TRANSLATE_NOOP3("Teksty", "konfiguracja odczytana z modułu", "65057")},
    {65058, QT_TRANSLATE_NOOP3("Teksty", "lista pilotów odczytana z modułu", "65058")},
    {65059, QT_TRANSLATE_NOOP3("Teksty", "dane wysłane do modułu", "65059")},
    {65060, QT_TRANSLATE_NOOP3("Teksty", "Twoje zmiany", "65060")},
    {65061, QT_TRANSLATE_NOOP3("Teksty", "Menu", "65061")},
    {65076, QT_TRANSLATE_NOOP3("Teksty", "Szukaj we wszystkich projektach", "65076")},
    {65077, QT_TRANSLATE_NOOP3("Teksty", "Szukaj pilota", "65077")},
    {65078, QT_TRANSLATE_NOOP3("Teksty", "Szukaj", "65078")},
    {65079, QT_TRANSLATE_NOOP3("Teksty", "Przerwij", "65079")},
    {65080, QT_TRANSLATE_NOOP3(
                "Teksty", "Numer seryjny pilota (same cyfry) albo fragment jego nazwy", "65080")},
    {65081, QT_TRANSLATE_NOOP3("Teksty", "Przeszukano plików: %d z %d", "65081")},
    {65082, QT_TRANSLATE_N_NOOP3("Teksty", "Znaleziono %n pilotów.", "65082"),
     "Znaleziono %n pilota.", "Znaleziono %n piloty."},
    {65083, QT_TRANSLATE_N_NOOP3("Teksty", "Nie otwarto %n plików.", "65083"),
     "Nie otwarto %n pliku.", "Nie otwarto %n plików."},
    {65084, QT_TRANSLATE_NOOP3(
                "Teksty", "Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej.",
                "65084")},
    {65085, QT_TRANSLATE_NOOP3("Teksty", "Wyszukiwanie przerwane.", "65085")},
    {65086, QT_TRANSLATE_NOOP3("Teksty", "kopia zapasowa z %s", "65086")},
    {65087, QT_TRANSLATE_NOOP3("Teksty", "Dodaj folder", "65087")},
    {65088, QT_TRANSLATE_NOOP3("Teksty", "Usuń folder", "65088")},
    {65089, QT_TRANSLATE_NOOP3("Teksty", "Moduł", "65089")},
    {65090, QT_TRANSLATE_NOOP3("Teksty", "Przyciski", "65090")},
    {65091, QT_TRANSLATE_NOOP3("Teksty", "Sprawdzaj zapis odczytem z modułu", "65091")},
    {65092, QT_TRANSLATE_NOOP3("Teksty",
                               "Moduł potwierdził %d z %d pilotów. Pozostałe pozycje jego listy i "
                               "pozycje do wyczyszczenia są jak przed zapisem.",
                               "65092")},
    {65093, QT_TRANSLATE_NOOP3("Teksty",
                               "Te piloty pozostają oznaczone jako niezapisane: następne „Wyślij "
                               "dane” zapisze je ponownie.",
                               "65093")},
    {65094, QT_TRANSLATE_NOOP3("Teksty", "Cofnij", "65094")},
    {65095, QT_TRANSLATE_NOOP3("Teksty", "Ponów", "65095")},
    {65096, QT_TRANSLATE_NOOP3("Teksty", "Cofnij: %s", "65096")},
    {65097, QT_TRANSLATE_NOOP3("Teksty", "Ponów: %s", "65097")},
    {65098, QT_TRANSLATE_NOOP3("Teksty", "numer seryjny pilota na pozycji %d", "65098")},
    {65099, QT_TRANSLATE_NOOP3("Teksty", "nazwa pilota na pozycji %d", "65099")},
    {65100, QT_TRANSLATE_NOOP3("Teksty", "przycisk %d pilota na pozycji %d", "65100")},
    {65101, QT_TRANSLATE_NOOP3("Teksty", "usunięcie pilota %s", "65101")},
    {65102, QT_TRANSLATE_NOOP3("Teksty", "wybór wzorca: pilot na pozycji %d", "65102")},
    {65103, QT_TRANSLATE_NOOP3("Teksty", "dodanie usłyszanego pilota %s", "65103")},
    {65104, QT_TRANSLATE_NOOP3("Teksty", "dodanie pilota na pozycji %d", "65104")},
    {65105, QT_TRANSLATE_N_NOOP3("Teksty", "import %n pilotów z pliku", "65105"),
     "import %n pilota z pliku", "import %n pilotów z pliku"},
    {65106, QT_TRANSLATE_N_NOOP3("Teksty", "import %n pilotów z pliku CSV", "65106"),
     "import %n pilota z pliku CSV", "import %n pilotów z pliku CSV"},
    {65107, QT_TRANSLATE_NOOP3("Teksty", "zmiana pola „%s”", "65107")},
    {65121, QT_TRANSLATE_N_NOOP3("Teksty", "usunięcie %n pilotów", "65121"), "usunięcie %n pilota",
     "usunięcie %n pilotów"},
    {65122, QT_TRANSLATE_N_NOOP3("Teksty", "wklejenie %n pilotów", "65122"), "wklejenie %n pilota",
     "wklejenie %n pilotów"},
    {65123, QT_TRANSLATE_N_NOOP3("Teksty", "przycisk %d dla %n pilotów", "65123"),
     "przycisk %d dla %n pilota", "przycisk %d dla %n pilotów"},
    {65124, QT_TRANSLATE_N_NOOP3("Teksty", "Usunąć %n zaznaczonych pilotów?", "65124"),
     "Usunąć %n zaznaczonego pilota?", "Usunąć %n zaznaczone piloty?"},
    {65125, QT_TRANSLATE_NOOP3("Teksty", "Usuń piloty", "65125")},
    {65126, QT_TRANSLATE_NOOP3("Teksty", "Wklejanie pilotów", "65126")},
    {65127,
     QT_TRANSLATE_N_NOOP3(
         "Teksty", "Pominięto %n pilotów o numerach seryjnych już obecnych na liście.", "65127"),
     "Pominięto %n pilota o numerze seryjnym już obecnym na liście.",
     "Pominięto %n piloty o numerach seryjnych już obecnych na liście."},
    {65128, QT_TRANSLATE_N_NOOP3("Teksty", "Lista jest pełna: nie dodano %n pilotów.", "65128"),
     "Lista jest pełna: nie dodano %n pilota.", "Lista jest pełna: nie dodano %n pilotów."},
    {65129, QT_TRANSLATE_NOOP3("Teksty", "Schowek nie zawiera wierszy listy pilotów.", "65129")},
    {65130, QT_TRANSLATE_NOOP3("Teksty",
                               "Plik „%s” został zmieniony na dysku przez inny program lub "
                               "inną osobę, odkąd go tu otwarto lub zapisano. Zapisać go mimo "
                               "to i zastąpić tamte zmiany?",
                               "65130")},
    {65131, QT_TRANSLATE_NOOP3("Teksty",
                               "Tych plików nie zaszyfrowano nowym kluczem: nie otwierają się "
                               "ani starym kluczem, ani bez klucza. Zostały bez zmian:",
                               "65131")},
    {65140, QT_TRANSLATE_NOOP3("Teksty", "Zapisz jako…", "65140")},
    {65141, QT_TRANSLATE_NOOP3("Teksty", "Kropka po numerze: pozycja zajęta w module.", "65141")},
    {65142, QT_TRANSLATE_NOOP3("Teksty",
                               "Nazwa w wierszu %s jest dłuższa niż %d znaków. Dodać pilota z "
                               "nazwą skróconą do %d znaków?",
                               "65142")},
    {65150,
     QT_TRANSLATE_NOOP3(
         "Teksty", "Trwa transmisja z modułem: projekt można zmienić dopiero po jej zakończeniu.",
         "65150")},
    {65151, QT_TRANSLATE_NOOP3("Teksty",
                               "Ten projekt odczytano z modułu %s, a podłączony jest moduł %s. "
                               "Wysłać dane projektu do podłączonego modułu?",
                               "65151")},
    {65152, QT_TRANSLATE_NOOP3("Teksty", "Odczyt listy do kopii zapasowej: %d z %d", "65152")},
    {65153, QT_TRANSLATE_NOOP3("Teksty", "Odczyt listy pilotów: %d z %d", "65153")},
    {65154, QT_TRANSLATE_NOOP3("Teksty", "Zapis listy pilotów: %d z %d", "65154")},
    {65155, QT_TRANSLATE_NOOP3("Teksty", "Sprawdzanie zapisu: %d z %d", "65155")},
    {65156,
     QT_TRANSLATE_NOOP3("Teksty", "Zostaw piloty na ich pozycjach (zapis około %d s zamiast %d s)",
                        "65156")},
    {65157, QT_TRANSLATE_NOOP3("Teksty",
                               "Moduł potwierdził %d z %d pilotów. Następne „Wyślij dane” odczyta "
                               "jego listę od początku do pierwszej różnicy i zapisze resztę.",
                               "65157")},
    {65160, QT_TRANSLATE_NOOP3("Teksty", "włączone", "65160")},
    {65161, QT_TRANSLATE_NOOP3("Teksty", "wyłączone", "65161")},
    {65162, QT_TRANSLATE_NOOP3("Teksty", "stan nieznany", "65162")},
};

// Linear scan returning the first entry with that number; the pointer points into the static table
// and stays valid for the whole run.
const Entry* Find(int number) {
    for (const auto& entry : entries)
        if (entry.number == number)
            return &entry;
    // Callers treat a null result as an unknown number and answer with an empty string.
    return nullptr;
}

// What printf sees of a text: Qt fills in a count text's %n first, wherever it stands.
QString PrintfPart(const Entry& entry, QString text) {
    // The text is taken by value, so remove works on a copy; every %n goes. For 64969 "Zapis
    // sprawdzony: %n pilotów" leaves no conversion at all, while 64946 keeps its "%d", which is
    // what must match between source and translation.
    return entry.polishOne ? text.remove(QLatin1String("%n")) : text;
}

// A count text read as a whole is no safe printf format: %n would make printf write to
// memory. Escaped, it prints as "%n"; CountText is the way to read it.
QString Escaped(const Entry& entry, QString text) {
    // Every %n becomes %%n, so "%n dodanych pilotów" turns into "%%n dodanych pilotów" and a later
    // printf prints the two characters "%n" instead of writing through a pointer. Texts other than
    // count texts come back untouched.
    return entry.polishOne ? text.replace(QLatin1String("%n"), QLatin1String("%%n")) : text;
}

// A translation whose printf conversions differ from the built-in text's is refused (empty).
QString Checked(const Entry& entry, const QString& translated) {
    // Source and translation are reduced the same way before the comparison, so a count
    // translation may place %n anywhere. When it passes, the translation is escaped, so whatever
    // the caller gets never carries a live %n; an empty translation yields an empty result either
    // way.
    return SameFormatConversions(PrintfPart(entry, QString::fromUtf8(entry.text.source)),
                                 PrintfPart(entry, translated))
               ? Escaped(entry, translated)
               : QString();
}

// Polish takes one form for 1, another for 2-4 (not 12-14) after any tens, "many" otherwise.
const char* PolishForm(const Entry& entry, int n) {
    // In C++ the remainder keeps the sign of n, so a negative count gives last and lastTwo of zero
    // or below and falls through to the "many" form, as does 0.
    const int last = n % 10;
    const int lastTwo = n % 100;
    // Only exactly one takes the singular: 21 or 101 end in 1 but fall to the "many" form, as in
    // "21 pilotów". The pointer test makes any text other than a count text skip this branch.
    if (n == 1 && entry.polishOne)
        return entry.polishOne;
    // 3 gives "3 piloty", 22 gives "22 piloty"; 13 (lastTwo 13) and 112 (lastTwo 12) are excluded
    // and take "pilotów".
    if (last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14) && entry.polishFew)
        return entry.polishFew;
    // The source doubles as the Polish "many" form of a count text and is the only form a text
    // other than a count text ever has.
    return entry.text.source;
}

// Replaces every %n with plain decimal digits and a leading minus for negatives, leaving other
// conversions such as %d or %s for printf. CountText relies on this producing the same string Qt
// returns for an untranslated count text, since it compares the two.
QString WithCount(const char* text, int n) {
    return QString::fromUtf8(text).replace(QLatin1String("%n"), QString::number(n));
}

} // namespace

namespace Teksty {

// The raw Polish source, not escaped: a count text comes back in its "many" form with %n still in
// it. Unlike ResourceText, it never consults a translator.
QString BuiltinText(int number) {
    // An unknown number gives a null pointer and thus an empty string below.
    const Entry* entry = Find(number);
    return entry ? QString::fromUtf8(entry->text.source) : QString();
}

// The entry numbers in table order, one per entry, for callers that walk through every text.
QList<int> Numbers() {
    QList<int> numbers;
    for (const auto& entry : entries)
        numbers.append(entry.number);
    // Returned by value; the table itself cannot be changed through it.
    return numbers;
}

// Reads from a translator that need not be installed, so a text can be taken from a language not
// yet in force. QTranslator::translate returns an empty string when the file lacks the text, and
// Checked keeps it empty. The result is therefore empty for an unknown number, a missing text or a
// refused translation, and the caller must supply its own fallback.
QString TextFrom(const QTranslator& translator, int number) {
    const Entry* entry = Find(number);
    if (!entry)
        return QString();
    // The same context and disambiguation as in the table, so the key matches what lupdate
    // recorded for this number.
    return Checked(*entry,
                   translator.translate("Teksty", entry->text.source, entry->text.disambiguation));
}

} // namespace Teksty

// The text for the language in force, safe to hand to printf: count texts come back with %%n, so
// 64772 without a translation reads "Odczytano z pliku %%n pilotów." and CountText is the way to
// get the count filled in.
QString ResourceText(int number) {
    // Unknown numbers give an empty string, never a placeholder.
    const Entry* entry = Find(number);
    if (!entry)
        return QString();
    // QCoreApplication::translate asks the installed translators and hands back the source itself
    // when none has the text. The untranslated case thus also goes through Checked, comparing the
    // source with itself.
    const QString text = Checked(*entry, QCoreApplication::translate("Teksty", entry->text.source,
                                                                     entry->text.disambiguation));
    // A translation Checked refused, empty or with different conversions, is replaced by the
    // escaped Polish source rather than shown, so a damaged or mismatched translation file cannot
    // break a printf call.
    return text.isEmpty() ? Escaped(*entry, QString::fromUtf8(entry->text.source)) : text;
}

// Fills in the count n and picks the plural form that fits it. An unknown number gives an empty
// string, like the other lookups.
QString CountText(int number, int n) {
    // Same lookup as the other functions; no count-text test is made, so for a text other than a
    // count text the result is its source with any %n replaced.
    const Entry* entry = Find(number);
    if (!entry)
        return QString();
    // For 64772 and n = 3 this is "Odczytano z pliku 3 piloty."; for n = 5 it is the source with 5
    // filled in.
    const QString builtin = WithCount(PolishForm(*entry, n), n);
    // Passing n lets Qt pick the translation's plural form for its own language and replace %n
    // with the number.
    const QString translated =
        QCoreApplication::translate("Teksty", entry->text.source, entry->text.disambiguation, n);
    // Without a translation Qt hands back the source, the Polish "many" form, filled in.
    if (translated == WithCount(entry->text.source, n))
        return builtin;
    // What is left after the count goes to printf: its conversions must be the built-in ones.
    return SameFormatConversions(builtin, translated) ? translated : builtin;
}
