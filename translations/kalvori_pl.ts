<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>O programie Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 wykonuje obliczenia na datach: dzień tygodnia danej daty, czas między dwiema datami i data po upływie zadanego czasu. Uwagi i pomysły są mile widziane.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Powrót, napiszę do Was. :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Poza zakresem</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Nieprawidłowa data</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Pierwsza data: nieprawidłowa</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Druga data: nieprawidłowa</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n tydzień</numerusform>
            <numerusform>%n tygodnie</numerusform>
            <numerusform>%n tygodni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n miesiąc</numerusform>
            <numerusform>%n miesiące</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Pozostało: %1 i %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Pozostało: %1, %2 i %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Pozostało: %1, %2, %3 i %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Nieprawidłowa liczba</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Wpisz datę jako %1 lub %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Wpisz pierwszą datę jako %1 lub %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Wpisz drugą datę jako %1 lub %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Wpisz liczbę (ujemną, aby liczyć wstecz)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>Usage: kalvori [OPTION]...
Date calculations for the desktop: the day of the week of a date, the span
between two dates, and the date a span after a date.

  -h, --help         show this help and end
  -v, --version      show the version and end
      --user-config  keep the settings in config.ini in $XDG_CONFIG_HOME/kalvori
                     (by default ~/.config/kalvori), as the desktop&apos;s menu does

Without --user-config the settings are kept in config.ini in the directory
Kalvori is started from.

Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-style STYLE, -qwindowgeometry GEOMETRY and -reverse; see the Qt documentation
of QGuiApplication and QApplication.
</source>
        <extracomment>Each line at most 80 columns wide, as a terminal shows it.</extracomment>
        <translation>Użycie: kalvori [OPCJA]...
Obliczenia na datach dla pulpitu: dzień tygodnia danej daty, czas między
dwiema datami i data odległa o zadany czas od danej daty.

  -h, --help         wyświetla tę pomoc i kończy pracę
  -v, --version      wyświetla wersję i kończy pracę
      --user-config  przechowuje ustawienia w config.ini w katalogu
                     $XDG_CONFIG_HOME/kalvori (domyślnie ~/.config/kalvori),
                     tak jak robi to menu środowiska graficznego

Bez --user-config ustawienia są przechowywane w config.ini w katalogu,
z którego uruchomiono Kalvori.

Przyjmowane są też opcje samego Qt, m.in. -platform NAZWA, -display EKRAN,
-style STYL, -qwindowgeometry GEOMETRIA i -reverse; zob. dokumentację Qt
dotyczącą QGuiApplication i QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori przechowuje ustawienia w %1.

Zmienna HOME ma wartość „%2”, która nie jest ścieżką bezwzględną. Kalvori ją pomija, tak jak reguły XDG pomijają ścieżkę względną we własnych zmiennych, i zamiast niej używa katalogu domowego twojego konta, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>Pozostało: %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>dd</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The letters that stand for the month in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>The letters that stand for the year in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>rrrr</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Zapis amerykański %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Zapis europejski %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: wtyczka platformy Qt „%1” nie jest zainstalowana</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: wymaga sesji graficznej (X11 lub Wayland), a nie udało się otworzyć żadnej (DISPLAY i WAYLAND_DISPLAY nie są ustawione)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: wymaga sesji graficznej (X11 lub Wayland), a nie udało się otworzyć żadnej (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>O&#xa0;Kalvori</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Proszę o wiadomość!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Ile zostało</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Oblicza czas między dwiema datami</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Jaka data</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Oblicza datę odległą o zadany czas</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Jaki dzień</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Oblicza dzień tygodnia danej daty</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Zamykaj okno po kliknięciu dowolnego przycisku</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Zaznacz, aby okno się zamykało</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Zamyka wszystkie okna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Zamyka bieżące okno</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>np. 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>np. 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Zegar milenijny</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Odświeża odliczanie</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Kliknij tutaj, aby zaktualizować zegar</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Kliknij tutaj lub naciśnij F5, aby zaktualizować zegar</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Ile zostało</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Pierwsza data</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Druga data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>tydzień</translation>
    </message>
    <message>
        <source>months</source>
        <translation>miesiąc</translation>
    </message>
    <message>
        <source>years</source>
        <translation>rok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>It is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jest to potok nazwany, a nie plik ustawień, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, czyli potok nazwany, a nie plik ustawień, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jest to gniazdo, a nie plik ustawień, więc Kalvori pozostawia je bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, czyli gniazdo, a nie plik ustawień, więc Kalvori pozostawia je bez zmian.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jest to urządzenie znakowe, a nie plik ustawień, więc Kalvori pozostawia je bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, czyli urządzenie znakowe, a nie plik ustawień, więc Kalvori pozostawia je bez zmian.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jest to urządzenie blokowe, a nie plik ustawień, więc Kalvori pozostawia je bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, czyli urządzenie blokowe, a nie plik ustawień, więc Kalvori pozostawia je bez zmian.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jest to katalog, a nie plik ustawień, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, czyli katalog, a nie plik ustawień, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Nie jest to ani zwykły plik, ani plik ustawień, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, który nie jest ani zwykłym plikiem, ani plikiem ustawień, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Wygląda na plik innego programu, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, który wygląda na plik innego programu, więc Kalvori pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Aby Kalvori mógł zachować wybrane ustawienia, przenieś ten plik w inne miejsce.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Plik nie ma uprawnień do zapisu, co Kalvori traktuje jako blokadę, więc pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Wskazuje na %1, który nie ma uprawnień do zapisu, co Kalvori traktuje jako blokadę, więc pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Aby Kalvori mógł zachować wybrane ustawienia, nadaj plikowi uprawnienia do zapisu.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Jest to pętla dowiązań albo łańcuch dowiązań zbyt długi, by za nim podążać.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Wskazuje na %1 w katalogu, który nie istnieje.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Katalog %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Katalog %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Plik ciągle się zmieniał, gdy Kalvori go zapisywał.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Nie można utworzyć katalogu %1: część jego ścieżki jest plikiem, a nie katalogiem.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Nie udało się zapisać ustawień w %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Nie udało się zapisać ustawień w %1.

%2

Wybrane ustawienia obowiązują do zakończenia pracy Kalvori, ale potem nie zostaną zapamiętane.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Jaka data</translation>
    </message>
    <message>
        <source>years</source>
        <translation>rok</translation>
    </message>
    <message>
        <source>months</source>
        <translation>miesiąc</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>tydzień</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>Jaki dzień</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Wpisz datę, aby poznać dzień tygodnia:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: błąd zapisu
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Polecenie „kalvori --help” poda więcej informacji.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: błąd zapisu: %1
</translation>
    </message>
</context>
</TS>
