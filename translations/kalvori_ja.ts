<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Kalvori 2.0 について</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 は日付を計算します。日付の曜日、2 つの日付の間の期間、一定期間後の日付を求められます。ご意見やアイデアをお寄せください。</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>戻る。メールします :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>無効な日付</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>最初の日付が無効です</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>2 番目の日付が無効です</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n週間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%nか月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n年</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>残り %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>残り %1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>残り %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>無効な数値</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>日付を %1 または %2 の形式で入力してください</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>最初の日付を %1 または %2 の形式で入力してください</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>2 番目の日付を %1 または %2 の形式で入力してください</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>数値を入力してください (負の数ではさかのぼります)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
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
        <translation>使い方: kalvori [オプション]...
デスクトップ用の日付計算: 日付の曜日、2 つの日付の間の期間、ある日付から
一定期間後の日付を求めます。

  -h, --help         このヘルプを表示して終了する
  -v, --version      バージョンを表示して終了する
      --user-config  設定を $XDG_CONFIG_HOME/kalvori の config.ini に保存する
                     (既定は ~/.config/kalvori)。デスクトップのメニューから
                     起動したときと同じ

--user-config を指定しないと、設定は Kalvori を起動したディレクトリの
config.ini に保存されます。

Qt 自身のオプションも使えます。たとえば -platform 名前、
-display ディスプレイ、-style スタイル、-qwindowgeometry ジオメトリ、
-reverse などです。詳しくは Qt の QGuiApplication と QApplication の
ドキュメントを参照してください。
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori は設定を %1 に保存します。

HOME は「%2」に設定されていますが、これは絶対パスではありません。XDG の規則が自身の変数にある相対パスを無視するのと同じく、Kalvori はこれを無視し、代わりにアカウントのホームフォルダー %3 を使います。</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>残り %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The letters that stand for the month in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>The letters that stand for the year in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>米国式 %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>欧州式 %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: Qt のプラットフォームプラグイン「%1」がインストールされていません</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: グラフィカルセッション (X11 または Wayland) が必要ですが、開けませんでした (DISPLAY と WAYLAND_DISPLAY が設定されていません)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: グラフィカルセッション (X11 または Wayland) が必要ですが、開けませんでした (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org メールをお待ちしています！</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>何をしますか</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>あとどのくらい</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>2 つの日付の間の期間を計算します</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>何月何日</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>日付と期間から、その後の日付を計算します</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>何曜日</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>日付の曜日を調べます</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>ボタンを押したらこのウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>このウィンドウを閉じたいときはチェックしてください</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>すべてのウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>例：01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>例：13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>ミレニアム時計</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>カウントダウンを更新します</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>クリックすると時計を更新します</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>クリックするか F5 を押すと時計を更新します</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>あとどのくらい</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>最初の日付</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>2 番目の日付</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>これは名前付きパイプで、設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先は名前付きパイプであり設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これはソケットで、設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先はソケットであり設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これはキャラクターデバイスで、設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先はキャラクターデバイスであり設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これはブロックデバイスで、設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先はブロックデバイスであり設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これはフォルダーで、設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先はフォルダーであり設定ファイルではないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これは通常のファイルではなく、設定ファイルでもないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先は通常のファイルではなく設定ファイルでもないため、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>これは別のプログラムのファイルのようなので、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先は別のプログラムのファイルのようなので、Kalvori は変更しません。</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Kalvori が選択内容を保存できるように、そのファイルを別の場所に移動してください。</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>このファイルには書き込み権限がありません。Kalvori はこれをロックと見なし、ファイルを変更しません。</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>これは %1 へのリンクで、その先には書き込み権限がありません。Kalvori はこれをロックと見なし、ファイルを変更しません。</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Kalvori が選択内容を保存できるように、ファイルを書き込み可能にしてください。</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>リンクがループしているか、リンクの連鎖が長すぎてたどれません。</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>これは存在しないフォルダーの中の %1 へのリンクです。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>フォルダー %1 はもう存在しません。</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Kalvori が保存している間に、ファイルが何度も変更されました。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>フォルダー %1 を作成できません。パスの一部がフォルダーではなくファイルです。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>設定を %1 に保存できませんでした。

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>設定を %1 に保存できませんでした。

%2

選択内容は Kalvori を終了するまで有効ですが、その後は保存されません。</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>何月何日</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>何曜日</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>曜日を調べたい日付を入力してください：</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: 書き込みエラー
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
詳しくは「kalvori --help」を実行してください。
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: 書き込みエラー: %1
</translation>
    </message>
</context>
</TS>
