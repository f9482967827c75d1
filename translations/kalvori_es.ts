<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Acerca de Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 hace cálculos con fechas: el día de la semana de una fecha, el tiempo entre dos fechas y la fecha tras un intervalo. Se agradecen comentarios y sugerencias.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Volver, ya les escribiré.&#xa0;:-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Fecha no válida</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Primera fecha: no válida</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Segunda fecha: no válida</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Faltan %1 y %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Faltan %1, %2 y %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Faltan %1, %2, %3 y %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Número no válido</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Escriba una fecha con el formato %1 o %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Escriba la primera fecha con el formato %1 o %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Escriba la segunda fecha con el formato %1 o %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Escriba un número; negativo para ir hacia atrás</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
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
        <translation>Uso: kalvori [OPCIÓN]...
Cálculos de fechas para el escritorio: el día de la semana de una fecha, el
tiempo entre dos fechas y la fecha que cae un intervalo después de una fecha.

  -h, --help         muestra esta ayuda y termina
  -v, --version      muestra la versión y termina
      --user-config  guarda la configuración en el archivo config.ini de
                     $XDG_CONFIG_HOME/kalvori (de forma predeterminada,
                     ~/.config/kalvori), como hace el menú del escritorio

Sin --user-config, la configuración se guarda en el archivo config.ini de la
carpeta desde la que se inicia Kalvori.

También se aceptan las opciones propias de Qt, entre ellas -platform NOMBRE,
-display PANTALLA, -style ESTILO, -qwindowgeometry GEOMETRÍA y -reverse; vea
la documentación de Qt sobre QGuiApplication y QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori guarda su configuración en %1.

HOME vale «%2», que no es una ruta absoluta. Kalvori no lo tiene en cuenta, como las reglas XDG no tienen en cuenta una ruta relativa en sus propias variables, y usa en su lugar la carpeta personal de su cuenta, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>Faltan %1 %2 %3 %4</translation>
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
        <translation>aaaa</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Formato estadounidense %1</translation>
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
        <translation>kalvori: el complemento de plataforma de Qt «%1» no está instalado</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: necesita una sesión gráfica (X11 o Wayland) y no se pudo abrir ninguna (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: necesita una sesión gráfica (X11 o Wayland) y no se pudo abrir ninguna (%1)</translation>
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
        <translation>kalvori@example.org ¡Escríbame!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Cuánto falta</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Calcular el tiempo entre dos fechas</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Qué fecha será</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Calcular la fecha que cae un intervalo después de una fecha</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Qué día</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Calcular el día de la semana de una fecha</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Cerrar esta ventana al pulsar cualquier botón</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Márquela para que esta ventana se cierre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Cerrar todas las ventanas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>p. ej.: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>p. ej.: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Reloj del milenio</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Actualiza la cuenta atrás</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Pulse aquí para actualizar el reloj</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Pulse aquí o la tecla F5 para actualizar el reloj</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Cuánto falta</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Primera fecha</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Segunda fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>sem.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Es una tubería con nombre, no un archivo de configuración, así que Kalvori la deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que es una tubería con nombre, no un archivo de configuración, así que Kalvori la deja como está.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Es un socket, no un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que es un socket, no un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Es un dispositivo de caracteres, no un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que es un dispositivo de caracteres, no un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Es un dispositivo de bloques, no un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que es un dispositivo de bloques, no un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Es una carpeta, no un archivo de configuración, así que Kalvori la deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que es una carpeta, no un archivo de configuración, así que Kalvori la deja como está.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>No es un archivo normal ni un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que no es un archivo normal ni un archivo de configuración, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Parece un archivo de otro programa, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que parece un archivo de otro programa, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Para que Kalvori pueda guardar sus preferencias, mueva ese archivo a otro sitio.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>No tiene permiso de escritura, lo que Kalvori entiende como un bloqueo, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Apunta a %1, que no tiene permiso de escritura, lo que Kalvori entiende como un bloqueo, así que Kalvori lo deja como está.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Para que Kalvori pueda guardar sus preferencias, dé permiso de escritura al archivo.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Es un bucle de enlaces, o una cadena de enlaces demasiado larga para seguirla.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Apunta a %1, en una carpeta que no existe.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>La carpeta %1 ya no existe.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>No dejó de cambiar mientras Kalvori lo guardaba.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>No se puede crear la carpeta %1: parte de su ruta es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>No se pudo guardar la configuración en %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>No se pudo guardar la configuración en %1.

%2

Sus preferencias seguirán vigentes hasta que Kalvori se cierre, pero no se recordarán después.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Qué fecha será</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>sem.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>Qué día</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Escriba una fecha para saber su día de la semana:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: error de escritura
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Pruebe «kalvori --help» para más información.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: error de escritura: %1
</translation>
    </message>
</context>
</TS>
