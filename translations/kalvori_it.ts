<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Informazioni su Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 fa calcoli con le date: il giorno della settimana di una data, il tempo tra due date e la data dopo un intervallo. Commenti e suggerimenti sono benvenuti.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Indirizzi</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Indietro, vi scriverò.&#xa0;:-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Data non valida</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Prima data: non valida</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Seconda data: non valida</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n settimana</numerusform>
            <numerusform>%n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Tempo rimanente: %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Mancano %1 e %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Mancano %1, %2 e %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Mancano %1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Numero non valido</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Inserisci una data nel formato %1 o %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Inserisci la prima data nel formato %1 o %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Inserisci la seconda data nel formato %1 o %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Inserisci un numero, negativo per tornare indietro</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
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
        <translation>Uso: kalvori [OPZIONE]...
Calcoli di date per il desktop: il giorno della settimana di una data, il tempo
tra due date e la data che cade un intervallo dopo una data.

  -h, --help         mostra questo aiuto ed esce
  -v, --version      mostra la versione ed esce
      --user-config  conserva le impostazioni nel file config.ini di
                     $XDG_CONFIG_HOME/kalvori (in modo predefinito
                     ~/.config/kalvori), come fa il menu del desktop

Senza --user-config le impostazioni sono conservate nel file config.ini della
cartella da cui viene avviato Kalvori.

Sono accettate anche le opzioni proprie di Qt, tra cui -platform NOME,
-display DISPLAY, -style STILE, -qwindowgeometry GEOMETRIA e -reverse; vedi
la documentazione di Qt su QGuiApplication e QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori conserva le sue impostazioni in %1.

HOME vale «%2», che non è un percorso assoluto. Kalvori lo ignora, come le regole XDG ignorano un percorso relativo nelle loro variabili, e usa invece la cartella personale del tuo account, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>Mancano %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>gg</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The letters that stand for the month in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>The letters that stand for the year in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>aaaa</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Formato americano %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Formato europeo %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: il plugin della piattaforma Qt «%1» non è installato</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: serve una sessione grafica (X11 o Wayland) e non è stato possibile aprirne nessuna (DISPLAY e WAYLAND_DISPLAY non sono impostate)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: serve una sessione grafica (X11 o Wayland) e non è stato possibile aprirne nessuna (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Scrivimi!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Quanto manca</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Calcola il tempo tra due date</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Che data sarà</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Calcola la data che cade un intervallo dopo una data</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Che giorno</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Calcola il giorno della settimana di una data</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Chiudi questa finestra alla pressione di un pulsante</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Seleziona per far chiudere questa finestra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Chiudi tutte le finestre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>Esempio: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>Esempio: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Orologio del millennio</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Aggiorna il conto alla rovescia</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Fai clic qui per aggiornare l’orologio</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Fai clic qui o premi F5 per aggiornare l’orologio</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Quanto manca</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Prima data</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Seconda data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>sett.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>È una pipe con nome, non un file di impostazioni, quindi Kalvori la lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che è una pipe con nome, non un file di impostazioni, quindi Kalvori la lascia com’è.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>È un socket, non un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che è un socket, non un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>È un dispositivo a caratteri, non un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che è un dispositivo a caratteri, non un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>È un dispositivo a blocchi, non un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che è un dispositivo a blocchi, non un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>È una cartella, non un file di impostazioni, quindi Kalvori la lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che è una cartella, non un file di impostazioni, quindi Kalvori la lascia com’è.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Non è un file regolare né un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che non è un file regolare né un file di impostazioni, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Sembra il file di un altro programma, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che sembra il file di un altro programma, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Perché Kalvori possa conservare le tue scelte, sposta altrove quel file.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Non ha il permesso di scrittura, che Kalvori intende come un blocco, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Punta a %1, che non ha il permesso di scrittura, cosa che Kalvori intende come un blocco, quindi Kalvori lo lascia com’è.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Perché Kalvori possa conservare le tue scelte, rendi il file scrivibile.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>È un ciclo di collegamenti, o una catena di collegamenti troppo lunga da seguire.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Punta a %1, in una cartella che non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>La cartella %1 non esiste più.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Ha continuato a cambiare mentre Kalvori lo salvava.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Impossibile creare la cartella %1: parte del suo percorso è un file, non una cartella.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Impossibile salvare le impostazioni in %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Impossibile salvare le impostazioni in %1.

%2

Le tue scelte restano valide fino alla chiusura di Kalvori, ma poi non verranno ricordate.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Che data sarà</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>sett.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantità</translation>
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
        <translation>Che giorno</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Inserisci una data per saperne il giorno della settimana:</translation>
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
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: errore di scrittura
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Prova «kalvori --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: errore di scrittura: %1
</translation>
    </message>
</context>
</TS>
