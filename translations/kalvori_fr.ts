<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>À propos de Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 calcule avec les dates&#xa0;: le jour de la semaine d’une date, la durée entre deux dates et la date après une durée. Vos remarques et idées sont les bienvenues.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Retour, je vous écrirai.&#xa0;:-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Première date&#xa0;: non valide</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Deuxième date&#xa0;: non valide</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Il reste %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Il reste %1 et %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Il reste %1, %2 et %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Il reste %1, %2, %3 et %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Nombre non valide</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Saisissez une date au format %1 ou %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Saisissez la première date au format %1 ou %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Saisissez la deuxième date au format %1 ou %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Saisissez un nombre, négatif pour remonter le temps</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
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
        <translation>Utilisation&#xa0;: kalvori [OPTION]...
Calculs de dates pour le bureau&#xa0;: le jour de la semaine d’une date, la durée
entre deux dates et la date située une durée après une date.

  -h, --help         afficher cette aide et quitter
  -v, --version      afficher la version et quitter
      --user-config  conserver les paramètres dans le fichier config.ini de
                     $XDG_CONFIG_HOME/kalvori (par défaut ~/.config/kalvori),
                     comme le fait le menu du bureau

Sans --user-config, les paramètres sont conservés dans le fichier config.ini
du dossier depuis lequel Kalvori est lancé.

Les options propres à Qt sont aussi acceptées, dont -platform NOM,
-display AFFICHAGE, -style STYLE, -qwindowgeometry GÉOMÉTRIE et -reverse&#x202f;;
voir la documentation de Qt sur QGuiApplication et QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori conserve ses paramètres dans %1.

HOME vaut «&#xa0;%2&#xa0;», qui n’est pas un chemin absolu. Kalvori l’ignore, comme les règles XDG ignorent un chemin relatif dans leurs propres variables, et prend à la place le dossier personnel de votre compte, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>Il reste %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>jj</translation>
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
        <translation>Format américain %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Format européen %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori&#xa0;: le greffon de plateforme Qt «&#xa0;%1&#xa0;» n’est pas installé</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori&#xa0;: une session graphique (X11 ou Wayland) est nécessaire, et aucune n’a pu être ouverte (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori&#xa0;: une session graphique (X11 ou Wayland) est nécessaire, et aucune n’a pu être ouverte (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Écrivez-moi&#x202f;!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Que voulez-vous faire&#x202f;?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Calculer la durée entre deux dates</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Quelle date</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Calculer la date située une durée après une date</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Quel jour</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Calculer le jour de la semaine d’une date</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Fermer cette fenêtre dès qu’un bouton est cliqué</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Cochez cette case pour que cette fenêtre se ferme</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Fermer toutes les fenêtres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>Exemple&#xa0;: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>Exemple&#xa0;: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Horloge du millénaire</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Actualise le compte à rebours</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Cliquez ici pour mettre l’horloge à jour</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Cliquez ici ou appuyez sur F5 pour mettre l’horloge à jour</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Première date</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Deuxième date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>sem.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>C’est un tube nommé, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, un tube nommé, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>C’est un socket, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, un socket, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>C’est un périphérique en mode caractère, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, un périphérique en mode caractère, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>C’est un périphérique en mode bloc, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, un périphérique en mode bloc, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>C’est un dossier, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, un dossier, pas un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Ce n’est ni un fichier ordinaire ni un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, qui n’est ni un fichier ordinaire ni un fichier de paramètres&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Ce fichier semble appartenir à un autre programme&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, qui semble appartenir à un autre programme&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Pour que Kalvori puisse garder vos choix, déplacez ce fichier ailleurs.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Ce fichier n’est pas accessible en écriture, ce que Kalvori prend pour un verrou&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Ce nom mène à %1, qui n’est pas accessible en écriture, ce que Kalvori prend pour un verrou&#xa0;: Kalvori le laisse tel quel.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Pour que Kalvori puisse garder vos choix, rendez ce fichier accessible en écriture.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Ce nom forme une boucle de liens, ou une chaîne de liens trop longue pour être suivie.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Ce nom mène à %1, dans un dossier qui n’existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Le dossier %1 n’existe plus.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Ce fichier n’a cessé de changer pendant que Kalvori l’enregistrait.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: une partie de son chemin est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Impossible d’enregistrer les paramètres dans %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Impossible d’enregistrer les paramètres dans %1.

%2

Vos choix restent valables jusqu’à la fermeture de Kalvori, mais ne seront pas conservés ensuite.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Quelle date</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>sem.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>Quel jour</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Saisissez une date pour connaître son jour de la semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori&#xa0;: erreur d’écriture
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori&#xa0;: %1
Saisissez «&#xa0;kalvori --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori&#xa0;: erreur d’écriture&#xa0;: %1
</translation>
    </message>
</context>
</TS>
