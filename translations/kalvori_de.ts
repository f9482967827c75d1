<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Über Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 rechnet mit Daten: der Wochentag eines Datums, die Zeit zwischen zwei Daten und das Datum nach einer Zeitspanne. Anmerkungen und Ideen sind willkommen.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Zurück, ich schreibe Ihnen. :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Erstes Datum: kein Datum</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Zweites Datum: kein Datum</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>noch %1 und %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>noch %1, %2 und %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>noch %1, %2, %3 und %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Datum als %1 oder %2 eingeben</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Erstes Datum als %1 oder %2 eingeben</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Zweites Datum als %1 oder %2 eingeben</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Eine Zahl eingeben, negativ für rückwärts</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option »%1«</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument »%1«</translation>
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
        <translation>Aufruf: kalvori [OPTION]...
Datumsrechnungen für den Desktop: der Wochentag eines Datums, die Zeitspanne
zwischen zwei Daten und das Datum eine Zeitspanne nach einem Datum.

  -h, --help         diese Hilfe anzeigen und beenden
  -v, --version      die Version anzeigen und beenden
      --user-config  die Einstellungen in config.ini in $XDG_CONFIG_HOME/kalvori
                     halten (standardmäßig ~/.config/kalvori), wie es das Menü
                     der Arbeitsumgebung tut

Ohne --user-config werden die Einstellungen in config.ini in dem Verzeichnis
gehalten, aus dem Kalvori gestartet wird.

Die Optionen von Qt werden ebenfalls angenommen, darunter -platform NAME,
-display ANZEIGE, -style STIL, -qwindowgeometry GEOMETRIE und -reverse; siehe
die Qt-Dokumentation von QGuiApplication und QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori speichert seine Einstellungen in %1.

HOME ist auf „%2“ gesetzt, was kein absoluter Pfad ist. Kalvori übergeht es, wie die XDG-Regeln einen relativen Pfad in ihren eigenen Variablen übergehen, und nimmt stattdessen den persönlichen Ordner Ihres Kontos, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>noch %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>TT</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The letters that stand for the month in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>MM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>The letters that stand for the year in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>JJJJ</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Amerikanische Schreibweise %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Europäische Schreibweise %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: Das Qt-Plattform-Plugin »%1« ist nicht installiert</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: braucht eine grafische Sitzung (X11 oder Wayland), und keine ließ sich öffnen (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: braucht eine grafische Sitzung (X11 oder Wayland), und keine ließ sich öffnen (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Ich freue mich über Ihre Nachricht!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Wie lange noch</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Die Zeitspanne zwischen zwei Daten berechnen</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Welches Datum</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Das Datum nach einer Zeitspanne berechnen</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Welcher Tag</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Den Wochentag eines Datums berechnen</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Dieses Fenster bei jedem Knopfdruck schließen</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Ankreuzen, damit sich dieses Fenster schließt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>z. B. 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>z. B. 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Millenniumsuhr</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Aktualisiert den Countdown</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Hier klicken, um die Uhr zu aktualisieren</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Hier klicken oder F5 drücken, um die Uhr zu aktualisieren</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Wie lange noch</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Erstes Datum</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Zweites Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Das ist eine benannte Pipe und keine Einstellungsdatei, daher lässt Kalvori sie unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, eine benannte Pipe und keine Einstellungsdatei, daher lässt Kalvori sie unverändert.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Das ist ein Socket und keine Einstellungsdatei, daher lässt Kalvori ihn unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, einen Socket und keine Einstellungsdatei, daher lässt Kalvori ihn unverändert.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Das ist ein zeichenorientiertes Gerät und keine Einstellungsdatei, daher lässt Kalvori es unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, ein zeichenorientiertes Gerät und keine Einstellungsdatei, daher lässt Kalvori es unverändert.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Das ist ein blockorientiertes Gerät und keine Einstellungsdatei, daher lässt Kalvori es unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, ein blockorientiertes Gerät und keine Einstellungsdatei, daher lässt Kalvori es unverändert.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Das ist ein Ordner und keine Einstellungsdatei, daher lässt Kalvori ihn unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, einen Ordner und keine Einstellungsdatei, daher lässt Kalvori ihn unverändert.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Das ist keine gewöhnliche Datei und keine Einstellungsdatei, daher lässt Kalvori es unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, keine gewöhnliche Datei und keine Einstellungsdatei, daher lässt Kalvori es unverändert.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Das sieht nach der Datei eines anderen Programms aus, daher lässt Kalvori sie unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, was nach der Datei eines anderen Programms aussieht, daher lässt Kalvori sie unverändert.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Damit Kalvori Ihre Auswahl speichern kann, verschieben Sie diese Datei an einen anderen Ort.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Die Datei hat keine Schreibberechtigung, was Kalvori als Sperre versteht, daher lässt Kalvori sie unverändert.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Der Name verweist auf %1, eine Datei ohne Schreibberechtigung, was Kalvori als Sperre versteht, daher lässt Kalvori sie unverändert.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Damit Kalvori Ihre Auswahl speichern kann, machen Sie die Datei schreibbar.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: Ein Teil seines Pfads ist eine Datei und kein Ordner.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.

%2

Ihre Auswahl gilt weiter, bis Kalvori beendet wird, ist danach aber vergessen.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Der Name ist eine Schleife von Verknüpfungen oder eine Kette von Verknüpfungen, die zu lang ist, um ihr zu folgen.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Der Name verweist auf %1, in einem Ordner, den es nicht gibt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Den Ordner %1 gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Die Datei hat sich immer wieder geändert, während Kalvori sie speicherte.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Welches Datum</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>Welcher Tag</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Datum eingeben, um seinen Wochentag zu erfahren:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: Schreibfehler
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Weitere Informationen mit »kalvori --help«.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: Schreibfehler: %1
</translation>
    </message>
</context>
</TS>
