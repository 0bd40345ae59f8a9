<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccessibleElements</name>
    <message>
        <source>row %1</source>
        <extracomment>What a screen reader calls a row of the sheet, which holds the row&apos;s picture slot and its shape, colour and size slots (rows counted from 1).</extracomment>
        <translation>%1 行目</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>&amp;New</source>
        <extracomment>The menu command that clears the sheet to start again. The &amp; marks its access key (Alt and that letter): choose one the other two commands do not use.</extracomment>
        <translation>あたらしく(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The menu command that prints the sheet; &amp; marks its access key.</extracomment>
        <translation>いんさつ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>The menu command that ends the program; &amp; marks its access key.</extracomment>
        <translation>おわる(&amp;E)</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>What a screen reader calls the menu bar.</extracomment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <extracomment>What a screen reader calls the window&apos;s inside, which holds the whole worksheet.</extracomment>
        <translation>プリント</translation>
    </message>
    <message>
        <source>Shapes</source>
        <extracomment>The small title over the group of shape words.</extracomment>
        <translation>かたち</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>The small title over the group of colour words.</extracomment>
        <translation>いろ</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The small title over the group of size words (big, small).</extracomment>
        <translation>おおきさ</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The small title over the six grey pictures of solids to choose from.</extracomment>
        <translation>え</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>The small title over the worksheet: six rows, each a picture and its three words, read as a sentence.</extracomment>
        <translation>ぶん</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>The heading over the sheet&apos;s column of shape words (small bold type, also printed).</extracomment>
        <translation>かたち</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>The heading over the sheet&apos;s column of colour words.</extracomment>
        <translation>いろ</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The heading over the sheet&apos;s column of size words.</extracomment>
        <translation>おおきさ</translation>
    </message>
    <message>
        <source>row %1 picture</source>
        <extracomment>What a screen reader calls the sheet&apos;s picture slot of row %1 (counted from 1).</extracomment>
        <translation>%1 行目の絵</translation>
    </message>
    <message>
        <source>row %1 shape</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the shape word of row %1.</extracomment>
        <translation>%1 行目のかたち</translation>
    </message>
    <message>
        <source>row %1 colour</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the colour word of row %1.</extracomment>
        <translation>%1 行目のいろ</translation>
    </message>
    <message>
        <source>row %1 size</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the size word of row %1.</extracomment>
        <translation>%1 行目のおおきさ</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>What a screen reader calls the box where the pupil types their name.</extracomment>
        <translation>なまえ</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <source>row %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>A new worksheet. Choose a picture for row 1.</source>
        <extracomment>Said by a screen reader once New has cleared the sheet.</extracomment>
        <translation>あたらしいプリントです。1 行目の絵をえらんでください。</translation>
    </message>
    <message>
        <source>The worksheet is done. Print it, or choose a picture to start again at row 1.</source>
        <translation>プリントができました。いんさつするか、絵をえらんで 1 行目からやりなおしましょう。</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <extracomment>The menu of the voice that speaks the sheet&apos;s words; &amp; marks its access key, which the menu commands New, Print and End must not use.</extracomment>
        <translation>こえ(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Speak the words</source>
        <extracomment>In the Voice menu, checked while the words are spoken aloud as the pupil presses them, moves to them or rests the pointer on them. Not kept: the next start speaks again.</extracomment>
        <translation>ことばを よみあげる(&amp;S)</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Said by a screen reader once a slot of the sheet is selected from the keyboard: %1 is the slot&apos;s name (&quot;row 2 picture&quot;).</extracomment>
        <translation>%1 を えらびました</translation>
    </message>
    <message>
        <source>Pickwell ends.</source>
        <extracomment>Said by a screen reader as End closes the program.</extracomment>
        <translation>Pickwell を おわります。</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: it is out of paper. Put paper in, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which is out of paper.</extracomment>
        <translation>プリントはプリンター「%1」で待っています：用紙がありません。用紙を入れると、ページが印刷されます。</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: paper is stuck in it. Clear the stuck paper, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, whose paper is jammed.</extracomment>
        <translation>プリントはプリンター「%1」で待っています：用紙が詰まっています。詰まった用紙を取り除くと、ページが印刷されます。</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: a door or cover of it is open. Close it, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which has a door or cover open.</extracomment>
        <translation>プリントはプリンター「%1」で待っています：扉かカバーが開いています。閉じると、ページが印刷されます。</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: it is out of toner or ink. Put in a new cartridge, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which is out of toner or ink.</extracomment>
        <translation>プリントはプリンター「%1」で待っています：トナーかインクがありません。新しいカートリッジを入れると、ページが印刷されます。</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: the printer does not answer. Check that it is switched on and connected, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which its print server cannot reach (switched off, or not connected).</extracomment>
        <translation>プリントはプリンター「%1」で待っています：プリンターが応答しません。電源が入っていて、つながっているか確かめると、ページが印刷されます。</translation>
    </message>
    <message>
        <source>The worksheet waits in the queue of the printer &quot;%1&quot;, which is stopped: it prints once the printer is started again.</source>
        <extracomment>A message to the teacher after Print: the job is queued at the printer %1, which is stopped.</extracomment>
        <translation>プリントは停止中のプリンター「%1」の待ち行列で待っています：プリンターが再開すると印刷されます。</translation>
    </message>
    <message>
        <source>The previous worksheet has not come out of the printer &quot;%1&quot; yet, so Pickwell did not send it again. Wait for it, then print again if it does not come.</source>
        <extracomment>A message to the teacher after Print: the page printed before, at printer %1, has not come out yet (it waits its turn, or is printing), so no second page was sent.</extracomment>
        <translation>前のプリントがまだプリンター「%1」から出ていないので、Pickwell はもう一度送りませんでした。出てくるのを待って、出てこなければもう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; cancelled it. Print again.</source>
        <extracomment>A message to the teacher after Print: the printer %1 or its print server gave the job up before it printed.</extracomment>
        <translation>プリントを印刷できませんでした：プリンター「%1」が取り消しました。もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: &quot;%1&quot; is a printer, not a print server. Ask whoever looks after the printers to add it as a printer on this computer or on the print server, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer is set up to print through the address %1, which answers as a printer does, not as a print server (CUPS).</extracomment>
        <translation>プリントを印刷できませんでした：「%1」はプリンターで、印刷サーバーではありません。プリンターの担当の人に、このコンピューターか印刷サーバーにプリンターとして追加してもらってから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the default printer &quot;%1&quot;, named in %2, does not exist. Choose an existing printer as the default there, then print again.</source>
        <extracomment>A message to the teacher after Print: the default printer %1, named in %2 (a setting such as LPDEST, or a settings file), no longer exists.</extracomment>
        <translation>プリントを印刷できませんでした：%2 で指定されている通常使うプリンター「%1」はありません。そこで、あるプリンターを通常使うプリンターに選んでから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet may have printed: Pickwell&apos;s print helper stopped just after it sent the page. Look in the queue of the printer &quot;%1&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: Pickwell&apos;s print helper stopped just after it sent the page to printer %1, so it may have printed.</extracomment>
        <translation>プリントは印刷されたかもしれません：Pickwell の印刷プログラムがページを送ってすぐに止まりました。二枚出ないように、もう一度印刷する前にプリンター「%1」の待ち行列を見てください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print system on this computer at &quot;%1&quot;. Check that the print service (CUPS) is running there, or that this computer&apos;s print settings name the right place, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer is set up to print through its own print system at the address %1 (host:port, or a socket), where nothing answers.</extracomment>
        <translation>プリントを印刷できませんでした：Pickwell は「%1」にあるこのコンピューターの印刷システムにつながりません。そこで印刷（CUPS）が動いているか、このコンピューターの印刷設定が正しい場所を指しているか確かめてから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print system on this computer. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: the print system (CUPS) of this computer cannot be reached.</extracomment>
        <translation>プリントを印刷できませんでした：Pickwell がこのコンピューターの印刷システムに接続できません。印刷サービス（CUPS）が動いているか確かめてから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print server &quot;%1&quot;. Check that the server is running and can be reached over the network, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the school&apos;s shared print server, as host:port.</extracomment>
        <translation>プリントを印刷できませんでした：Pickwell が印刷サーバー「%1」に接続できません。サーバーが動いていて、ネットワークで接続できるか確かめてから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer does not answer. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system did not answer in time.</extracomment>
        <translation>プリントを印刷できませんでした：このコンピューターの印刷システムが応答しません。印刷サービス（CUPS）が動いているか確かめてから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print server &quot;%1&quot; does not answer. Check that the server is running and can be reached over the network, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server, which did not answer in time.</extracomment>
        <translation>プリントを印刷できませんでした：印刷サーバー「%1」が応答しません。サーバーが動いていて、ネットワークで接続できるか確かめてから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: no printer is installed. Add a printer, then print again.</source>
        <extracomment>A message to the teacher after Print: there is no printer at all.</extracomment>
        <translation>プリントを印刷できませんでした：プリンターが登録されていません。プリンターを追加してから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: no default printer is chosen. Choose one, then print again.</source>
        <extracomment>A message to the teacher after Print: printers exist, but none is the default one.</extracomment>
        <translation>プリントを印刷できませんでした：通常使うプリンターが選ばれていません。一台選んでから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; is not accepting jobs. Let it accept jobs again, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the printer&apos;s name, as the print system calls it.</extracomment>
        <translation>プリントを印刷できませんでした：プリンター「%1」はジョブを受け付けていません。受け付けるようにしてから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; is stopped. Start it again, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the printer&apos;s name.</extracomment>
        <translation>プリントを印刷できませんでした：プリンター「%1」は停止しています。再開してから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; refused it.</source>
        <extracomment>A message to the teacher after Print: printer %1 refused the job, giving no reason.</extracomment>
        <translation>プリントを印刷できませんでした：プリンター「%1」に拒否されました。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; refused it: %2</source>
        <extracomment>A message to the teacher after Print: printer %1 refused the job; %2 is the print server&apos;s own reason, as it gave it (often in English).</extracomment>
        <translation>プリントを印刷できませんでした：プリンター「%1」に拒否されました：%2</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer asks for a user name and password. Ask whoever looks after the printers to let Pickwell print without a password, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system wants a user name and password before it prints, which Pickwell has no way to give.</extracomment>
        <translation>プリントを印刷できませんでした：このコンピューターの印刷システムがユーザー名とパスワードを求めています。プリンターの管理者に、Pickwell がパスワードなしで印刷できるようにしてもらってから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print server &quot;%1&quot; asks for a user name and password. Ask whoever looks after the printers to let this computer print without a password, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server, which wants a user name and password before it prints.</extracomment>
        <translation>プリントを印刷できませんでした：印刷サーバー「%1」がユーザー名とパスワードを求めています。プリンターの管理者に、このコンピューターがパスワードなしで印刷できるようにしてもらってから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: this computer prints only over an encrypted connection, and the print server &quot;%1&quot; cannot encrypt. Ask whoever looks after the printers to set encryption up, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer prints only over an encrypted connection, and the shared print server %1 cannot encrypt.</extracomment>
        <translation>プリントを印刷できませんでした：このコンピューターは暗号化された接続でしか印刷しませんが、印刷サーバー「%1」は暗号化できません。プリンターの管理者に暗号化を設定してもらってから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer stopped answering while the page was sent. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system stopped answering while the page was sent.</extracomment>
        <translation>プリントを印刷できませんでした：ページを送っている間に、このコンピューターの印刷システムが応答しなくなりました。印刷サービス（CUPS）が動いているか確かめてから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the connection to the print server &quot;%1&quot; was lost while the page was sent. Print again in a moment.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server; the connection broke while the page was sent.</extracomment>
        <translation>プリントを印刷できませんでした：ページを送っている間に、印刷サーバー「%1」との接続が切れました。少したってから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet may not have printed: the print system on this computer stopped answering just as the page had been sent. Look in the queue of the printer &quot;%1&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: the page went out whole, but no one can tell whether it arrived; %1 is the printer&apos;s name.</extracomment>
        <translation>プリントが印刷されていないかもしれません：ページを送り終えたところで、このコンピューターの印刷システムが応答しなくなりました。二枚出ないように、もう一度印刷する前にプリンター「%1」の待ち行列を見てください。</translation>
    </message>
    <message>
        <source>The worksheet may not have printed: the print server &quot;%1&quot; stopped answering just as the page had been sent. Look in the queue of the printer &quot;%2&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: as before, at the shared print server %1; %2 is the printer&apos;s name.</extracomment>
        <translation>プリントが印刷されていないかもしれません：ページを送り終えたところで、印刷サーバー「%1」が応答しなくなりました。二枚出ないように、もう一度印刷する前にプリンター「%2」の待ち行列を見てください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the page could not be made ready for the printer. Print again.</source>
        <extracomment>A message to the teacher after Print: the page could not be laid out on the printer&apos;s paper.</extracomment>
        <translation>プリントを印刷できませんでした：プリンター用のページを用意できませんでした。もう一度印刷してください。</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell&apos;s print helper did not run. Install Pickwell again, then print again.</source>
        <extracomment>A message to the teacher after Print: the program&apos;s own print helper (pickwell-print) could not be started or stopped without a word.</extracomment>
        <translation>プリントを印刷できませんでした：Pickwell の印刷プログラムが動きませんでした。Pickwell をインストールし直してから、もう一度印刷してください。</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>The worksheet went to the printer.</source>
        <extracomment>Said by a screen reader once Print has handed the page to the print system.</extracomment>
        <translation>プリントをプリンターに送りました。</translation>
    </message>
    <message>
        <source>Pickwell is still sending the previous worksheet to the printer. Wait a moment, then print again.</source>
        <extracomment>A message: Print pressed again while the page before is still on its way.</extracomment>
        <translation>Pickwell はまだ前のプリントをプリンターに送っています。少し待ってから、もう一度印刷してください。</translation>
    </message>
</context>
<context>
    <name>ShowSheet</name>
    <message>
        <source>for row %1</source>
        <extracomment>What a screen reader says of a source picture while the picture slot of row %1 waits for one (rows counted from 1).</extracomment>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>for row %1: %2</source>
        <extracomment>What a screen reader says of each word of the group that waits: for the slot of row %1, whose picture %2 shows (&quot;big red pyramid&quot;).</extracomment>
        <translation>%1 行目：%2</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>pyramid</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a square pyramid. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>ピラミッド</translation>
    </message>
    <message>
        <source>sphere</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a ball. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>ボール</translation>
    </message>
    <message>
        <source>cube</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cube. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>さいころ</translation>
    </message>
    <message>
        <source>cuboid</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a box shape, a rectangular block (a cuboid). The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>はこ</translation>
    </message>
    <message>
        <source>cone</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cone standing on its base. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>コーン</translation>
    </message>
    <message>
        <source>cylinder</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cylinder. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>つつ</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>big</source>
        <extracomment>A word that a young pupil reads and clicks: the picture drawn at full size. The plain word, as it stands alone; keep it short.</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>small</source>
        <extracomment>A word that a young pupil reads and clicks: the picture drawn at half size. The plain word, as it stands alone; keep it short.</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>red</source>
        <comment>pyramid</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>sphere</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cube</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cuboid</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cone</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cylinder</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>green</source>
        <comment>pyramid</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>sphere</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cube</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cuboid</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cone</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cylinder</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>pyramid</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>sphere</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cube</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cuboid</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cone</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cylinder</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>pyramid</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>sphere</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cube</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cuboid</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cone</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cylinder</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>big</source>
        <comment>pyramid</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>sphere</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cube</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cuboid</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cone</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cylinder</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>pyramid</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>sphere</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cube</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cuboid</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cone</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cylinder</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>pyramid</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;pyramid&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ピラミッド</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;sphere&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ボール</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cube&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>さいころ</translation>
    </message>
    <message>
        <source>cuboid</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cuboid&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>はこ</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cone&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>コーン</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cylinder&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>つつ</translation>
    </message>
    <message>
        <source>red</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;red&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>green</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;green&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;yellow&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;blue&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>big</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;big&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;small&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>red</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>green</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>あお</translation>
    </message>
    <message>
        <source>big</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>おおきい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>ちいさい</translation>
    </message>
    <message>
        <source>%2 %1 %3</source>
        <extracomment>A row of the sheet as the pupil would say it, which the voice says once the row is done and a screen reader says of the row&apos;s picture: %1 the colour word, %2 the size word, %3 the shape word (&quot;big red pyramid&quot;). Put them in your language&apos;s order; the words stay as they are.</extracomment>
        <translation>%1の%2%3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says a slot of the sheet holds before anything is put there.</extracomment>
        <translation>くうらん</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The label before the box where the pupil types their name, in large type (24 points, about 100 pixels wide); the printed page puts it before the name too. Keep it short.</extracomment>
        <translation>なまえ</translation>
    </message>
</context>
</TS>
