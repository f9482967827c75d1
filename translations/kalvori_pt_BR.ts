<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Sobre o Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>O Kalvori 2.0 faz cálculos com datas: o dia da semana de uma data, o tempo entre duas datas e a data após um intervalo. Comentários e ideias são bem-vindos.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Voltar, vou escrever para vocês.&#xa0;:-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Fora do intervalo</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Data inválida</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Primeira data: inválida</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Segunda data: inválida</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Restam %1 e %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Restam %1, %2 e %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Restam %1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Digite uma data no formato %1 ou %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Digite a primeira data no formato %1 ou %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Digite a segunda data no formato %1 ou %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Digite um número, negativo para voltar no tempo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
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
        <translation>Uso: kalvori [OPÇÃO]...
Cálculos de datas para a área de trabalho: o dia da semana de uma data, o
tempo entre duas datas e a data que cai um intervalo depois de uma data.

  -h, --help         mostra esta ajuda e sai
  -v, --version      mostra a versão e sai
      --user-config  guarda as configurações no arquivo config.ini de
                     $XDG_CONFIG_HOME/kalvori (por padrão, ~/.config/kalvori),
                     como faz o menu da área de trabalho

Sem --user-config, as configurações são guardadas no arquivo config.ini da
pasta de onde o Kalvori é iniciado.

As opções do próprio Qt também são aceitas, entre elas -platform NOME,
-display TELA, -style ESTILO, -qwindowgeometry GEOMETRIA e -reverse; veja a
documentação do Qt sobre QGuiApplication e QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>O Kalvori guarda suas configurações em %1.

HOME está definido como “%2”, que não é um caminho absoluto. O Kalvori o ignora, como as regras XDG ignoram um caminho relativo em suas próprias variáveis, e usa em seu lugar a pasta pessoal da sua conta, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>Faltam %1 %2 %3 %4</translation>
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
        <translation>Formato americano %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Formato europeu %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: o plugin de plataforma “%1” do Qt não está instalado</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: precisa de uma sessão gráfica (X11 ou Wayland), e nenhuma pôde ser aberta (DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: precisa de uma sessão gráfica (X11 ou Wayland), e nenhuma pôde ser aberta (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Escreva para mim!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>O que você deseja fazer?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Quanto falta</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Calcular o tempo entre duas datas</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Que data será</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Calcular a data que cai um intervalo depois de uma data</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Que dia</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Calcular o dia da semana de uma data</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Fechar esta janela ao clicar em qualquer botão</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Marque para que esta janela se feche</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Fechar todas as janelas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>Exemplo: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>Exemplo: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Relógio do milênio</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Atualiza a contagem regressiva</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Clique aqui para atualizar o relógio</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Clique aqui ou pressione F5 para atualizar o relógio</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Quanto falta</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Primeira data</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Segunda data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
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
        <translation>anos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>É um pipe nomeado, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que é um pipe nomeado, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>É um soquete, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que é um soquete, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>É um dispositivo de caractere, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que é um dispositivo de caractere, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>É um dispositivo de bloco, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que é um dispositivo de bloco, não um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>É uma pasta, não um arquivo de configurações, então o Kalvori a deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que é uma pasta, não um arquivo de configurações, então o Kalvori a deixa como está.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Não é um arquivo comum nem um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que não é um arquivo comum nem um arquivo de configurações, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Parece ser um arquivo de outro programa, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que parece ser um arquivo de outro programa, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Para que o Kalvori possa guardar suas escolhas, mova esse arquivo para outro lugar.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Não tem permissão de escrita, o que o Kalvori entende como um bloqueio, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Aponta para %1, que não tem permissão de escrita, o que o Kalvori entende como um bloqueio, então o Kalvori o deixa como está.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Para que o Kalvori possa guardar suas escolhas, dê permissão de escrita ao arquivo.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>É um ciclo de links, ou uma cadeia de links longa demais para ser seguida.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Aponta para %1, em uma pasta que não existe.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>A pasta %1 não existe mais.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>O arquivo mudou sem parar enquanto o Kalvori o salvava.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Não é possível criar a pasta %1: parte do seu caminho é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Não foi possível salvar as configurações em %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Não foi possível salvar as configurações em %1.

%2

Suas escolhas continuam valendo até o Kalvori ser fechado, mas não serão lembradas depois disso.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Que data será</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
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
        <translation>dias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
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
        <translation>Que dia</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Digite a data da qual deseja saber o dia da semana:</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: erro de escrita
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Experimente “kalvori --help” para mais informações.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: erro de escrita: %1
</translation>
    </message>
</context>
</TS>
