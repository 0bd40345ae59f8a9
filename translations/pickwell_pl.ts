<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccessibleElements</name>
    <message>
        <source>row %1</source>
        <extracomment>What a screen reader calls a row of the sheet, which holds the row&apos;s picture slot and its shape, colour and size slots (rows counted from 1).</extracomment>
        <translation>wiersz %1</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>&amp;New</source>
        <extracomment>The menu command that clears the sheet to start again. The &amp; marks its access key (Alt and that letter): choose one the other two commands do not use.</extracomment>
        <translation>&amp;Nowa karta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The menu command that prints the sheet; &amp; marks its access key.</extracomment>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>The menu command that ends the program; &amp; marks its access key.</extracomment>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>What a screen reader calls the menu bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <extracomment>What a screen reader calls the window&apos;s inside, which holds the whole worksheet.</extracomment>
        <translation>Karta pracy</translation>
    </message>
    <message>
        <source>Shapes</source>
        <extracomment>The small title over the group of shape words.</extracomment>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>The small title over the group of colour words.</extracomment>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The small title over the group of size words (big, small).</extracomment>
        <translation>Wielkości</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The small title over the six grey pictures of solids to choose from.</extracomment>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>The small title over the worksheet: six rows, each a picture and its three words, read as a sentence.</extracomment>
        <translation>Zdania</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>The heading over the sheet&apos;s column of shape words (small bold type, also printed).</extracomment>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>The heading over the sheet&apos;s column of colour words.</extracomment>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The heading over the sheet&apos;s column of size words.</extracomment>
        <translation>Wielkość</translation>
    </message>
    <message>
        <source>row %1 picture</source>
        <extracomment>What a screen reader calls the sheet&apos;s picture slot of row %1 (counted from 1).</extracomment>
        <translation>wiersz %1 obrazek</translation>
    </message>
    <message>
        <source>row %1 shape</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the shape word of row %1.</extracomment>
        <translation>wiersz %1 kształt</translation>
    </message>
    <message>
        <source>row %1 colour</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the colour word of row %1.</extracomment>
        <translation>wiersz %1 kolor</translation>
    </message>
    <message>
        <source>row %1 size</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the size word of row %1.</extracomment>
        <translation>wiersz %1 wielkość</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>What a screen reader calls the box where the pupil types their name.</extracomment>
        <translation>Imię</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <source>row %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>A new worksheet. Choose a picture for row 1.</source>
        <extracomment>Said by a screen reader once New has cleared the sheet.</extracomment>
        <translation>Nowa karta pracy. Wybierz obrazek dla wiersza 1.</translation>
    </message>
    <message>
        <source>The worksheet is done. Print it, or choose a picture to start again at row 1.</source>
        <translation>Karta pracy jest gotowa. Wydrukuj ją albo wybierz obrazek, aby zacząć od nowa od wiersza 1.</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <extracomment>The menu of the voice that speaks the sheet&apos;s words; &amp; marks its access key, which the menu commands New, Print and End must not use.</extracomment>
        <translation>&amp;Głos</translation>
    </message>
    <message>
        <source>&amp;Speak the words</source>
        <extracomment>In the Voice menu, checked while the words are spoken aloud as the pupil presses them, moves to them or rests the pointer on them. Not kept: the next start speaks again.</extracomment>
        <translation>&amp;Czytaj słowa na głos</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Said by a screen reader once a slot of the sheet is selected from the keyboard: %1 is the slot&apos;s name (&quot;row 2 picture&quot;).</extracomment>
        <translation>%1 zaznaczony</translation>
    </message>
    <message>
        <source>Pickwell ends.</source>
        <extracomment>Said by a screen reader as End closes the program.</extracomment>
        <translation>Pickwell kończy pracę.</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: it is out of paper. Put paper in, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which is out of paper.</extracomment>
        <translation>Karta pracy czeka w drukarce „%1”: skończył się papier. Włóż papier, a strona się wydrukuje.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: paper is stuck in it. Clear the stuck paper, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, whose paper is jammed.</extracomment>
        <translation>Karta pracy czeka w drukarce „%1”: zaciął się w niej papier. Wyjmij zacięty papier, a strona się wydrukuje.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: a door or cover of it is open. Close it, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which has a door or cover open.</extracomment>
        <translation>Karta pracy czeka w drukarce „%1”: otwarte są drzwiczki lub pokrywa. Zamknij je, a strona się wydrukuje.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: it is out of toner or ink. Put in a new cartridge, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which is out of toner or ink.</extracomment>
        <translation>Karta pracy czeka w drukarce „%1”: skończył się toner lub tusz. Włóż nowy wkład, a strona się wydrukuje.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: the printer does not answer. Check that it is switched on and connected, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which its print server cannot reach (switched off, or not connected).</extracomment>
        <translation>Karta pracy czeka w drukarce „%1”: drukarka nie odpowiada. Sprawdź, czy jest włączona i podłączona, a strona się wydrukuje.</translation>
    </message>
    <message>
        <source>The worksheet waits in the queue of the printer &quot;%1&quot;, which is stopped: it prints once the printer is started again.</source>
        <extracomment>A message to the teacher after Print: the job is queued at the printer %1, which is stopped.</extracomment>
        <translation>Karta pracy czeka w kolejce drukarki „%1”, która jest zatrzymana: zostanie wydrukowana, gdy drukarka znów ruszy.</translation>
    </message>
    <message>
        <source>The previous worksheet has not come out of the printer &quot;%1&quot; yet, so Pickwell did not send it again. Wait for it, then print again if it does not come.</source>
        <extracomment>A message to the teacher after Print: the page printed before, at printer %1, has not come out yet (it waits its turn, or is printing), so no second page was sent.</extracomment>
        <translation>Poprzednia karta pracy jeszcze nie wyszła z drukarki „%1”, więc Pickwell nie wysłał jej ponownie. Poczekaj na nią, a jeśli nie wyjdzie, wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; cancelled it. Print again.</source>
        <extracomment>A message to the teacher after Print: the printer %1 or its print server gave the job up before it printed.</extracomment>
        <translation>Karta pracy nie została wydrukowana: drukarka „%1” ją anulowała. Wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: &quot;%1&quot; is a printer, not a print server. Ask whoever looks after the printers to add it as a printer on this computer or on the print server, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer is set up to print through the address %1, which answers as a printer does, not as a print server (CUPS).</extracomment>
        <translation>Karta pracy nie została wydrukowana: „%1” to drukarka, a nie serwer wydruku. Poproś osobę, która zajmuje się drukarkami, żeby dodała ją jako drukarkę na tym komputerze lub na serwerze wydruku, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the default printer &quot;%1&quot;, named in %2, does not exist. Choose an existing printer as the default there, then print again.</source>
        <extracomment>A message to the teacher after Print: the default printer %1, named in %2 (a setting such as LPDEST, or a settings file), no longer exists.</extracomment>
        <translation>Karta pracy nie została wydrukowana: drukarka domyślna „%1”, podana w %2, nie istnieje. Wybierz tam jako domyślną istniejącą drukarkę i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet may have printed: Pickwell&apos;s print helper stopped just after it sent the page. Look in the queue of the printer &quot;%1&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: Pickwell&apos;s print helper stopped just after it sent the page to printer %1, so it may have printed.</extracomment>
        <translation>Karta pracy mogła zostać wydrukowana: program drukujący Pickwella zatrzymał się zaraz po wysłaniu strony. Zajrzyj do kolejki drukarki „%1”, zanim wydrukujesz jeszcze raz, żeby nie wyszła dwa razy.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print system on this computer at &quot;%1&quot;. Check that the print service (CUPS) is running there, or that this computer&apos;s print settings name the right place, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer is set up to print through its own print system at the address %1 (host:port, or a socket), where nothing answers.</extracomment>
        <translation>Karta pracy nie została wydrukowana: Pickwell nie może połączyć się z systemem drukowania tego komputera pod adresem „%1”. Sprawdź, czy drukowanie (CUPS) tam działa albo czy ustawienia drukowania tego komputera wskazują właściwe miejsce, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print system on this computer. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: the print system (CUPS) of this computer cannot be reached.</extracomment>
        <translation>Karta pracy nie została wydrukowana: Pickwell nie może połączyć się z systemem drukowania tego komputera. Sprawdź, czy usługa drukowania (CUPS) działa, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print server &quot;%1&quot;. Check that the server is running and can be reached over the network, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the school&apos;s shared print server, as host:port.</extracomment>
        <translation>Karta pracy nie została wydrukowana: Pickwell nie może połączyć się z serwerem wydruku „%1”. Sprawdź, czy serwer działa i jest dostępny w sieci, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer does not answer. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system did not answer in time.</extracomment>
        <translation>Karta pracy nie została wydrukowana: system drukowania tego komputera nie odpowiada. Sprawdź, czy usługa drukowania (CUPS) działa, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print server &quot;%1&quot; does not answer. Check that the server is running and can be reached over the network, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server, which did not answer in time.</extracomment>
        <translation>Karta pracy nie została wydrukowana: serwer wydruku „%1” nie odpowiada. Sprawdź, czy serwer działa i jest dostępny w sieci, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: no printer is installed. Add a printer, then print again.</source>
        <extracomment>A message to the teacher after Print: there is no printer at all.</extracomment>
        <translation>Karta pracy nie została wydrukowana: nie zainstalowano żadnej drukarki. Dodaj drukarkę i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: no default printer is chosen. Choose one, then print again.</source>
        <extracomment>A message to the teacher after Print: printers exist, but none is the default one.</extracomment>
        <translation>Karta pracy nie została wydrukowana: żadna drukarka nie jest wybrana jako domyślna. Wybierz jedną i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; is not accepting jobs. Let it accept jobs again, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the printer&apos;s name, as the print system calls it.</extracomment>
        <translation>Karta pracy nie została wydrukowana: drukarka „%1” nie przyjmuje zadań. Pozwól jej znów przyjmować zadania i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; is stopped. Start it again, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the printer&apos;s name.</extracomment>
        <translation>Karta pracy nie została wydrukowana: drukarka „%1” jest zatrzymana. Uruchom ją ponownie i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; refused it.</source>
        <extracomment>A message to the teacher after Print: printer %1 refused the job, giving no reason.</extracomment>
        <translation>Karta pracy nie została wydrukowana: drukarka „%1” ją odrzuciła.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; refused it: %2</source>
        <extracomment>A message to the teacher after Print: printer %1 refused the job; %2 is the print server&apos;s own reason, as it gave it (often in English).</extracomment>
        <translation>Karta pracy nie została wydrukowana: drukarka „%1” ją odrzuciła: %2</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer asks for a user name and password. Ask whoever looks after the printers to let Pickwell print without a password, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system wants a user name and password before it prints, which Pickwell has no way to give.</extracomment>
        <translation>Karta pracy nie została wydrukowana: system drukowania tego komputera prosi o nazwę użytkownika i hasło. Poproś osobę, która opiekuje się drukarkami, aby pozwoliła Pickwellowi drukować bez nich, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print server &quot;%1&quot; asks for a user name and password. Ask whoever looks after the printers to let this computer print without a password, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server, which wants a user name and password before it prints.</extracomment>
        <translation>Karta pracy nie została wydrukowana: serwer wydruku „%1” prosi o nazwę użytkownika i hasło. Poproś osobę, która opiekuje się drukarkami, aby pozwoliła temu komputerowi drukować bez nich, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: this computer prints only over an encrypted connection, and the print server &quot;%1&quot; cannot encrypt. Ask whoever looks after the printers to set encryption up, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer prints only over an encrypted connection, and the shared print server %1 cannot encrypt.</extracomment>
        <translation>Karta pracy nie została wydrukowana: ten komputer drukuje tylko przez szyfrowane połączenie, a serwer wydruku „%1” nie obsługuje szyfrowania. Poproś osobę, która opiekuje się drukarkami, aby ustawiła szyfrowanie, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer stopped answering while the page was sent. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system stopped answering while the page was sent.</extracomment>
        <translation>Karta pracy nie została wydrukowana: system drukowania tego komputera przestał odpowiadać podczas wysyłania strony. Sprawdź, czy usługa drukowania (CUPS) działa, i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the connection to the print server &quot;%1&quot; was lost while the page was sent. Print again in a moment.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server; the connection broke while the page was sent.</extracomment>
        <translation>Karta pracy nie została wydrukowana: połączenie z serwerem wydruku „%1” zerwało się podczas wysyłania strony. Wydrukuj jeszcze raz za chwilę.</translation>
    </message>
    <message>
        <source>The worksheet may not have printed: the print system on this computer stopped answering just as the page had been sent. Look in the queue of the printer &quot;%1&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: the page went out whole, but no one can tell whether it arrived; %1 is the printer&apos;s name.</extracomment>
        <translation>Karta pracy mogła nie zostać wydrukowana: system drukowania tego komputera przestał odpowiadać zaraz po wysłaniu strony. Zajrzyj do kolejki drukarki „%1”, zanim wydrukujesz jeszcze raz, żeby nie wyszła dwa razy.</translation>
    </message>
    <message>
        <source>The worksheet may not have printed: the print server &quot;%1&quot; stopped answering just as the page had been sent. Look in the queue of the printer &quot;%2&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: as before, at the shared print server %1; %2 is the printer&apos;s name.</extracomment>
        <translation>Karta pracy mogła nie zostać wydrukowana: serwer wydruku „%1” przestał odpowiadać zaraz po wysłaniu strony. Zajrzyj do kolejki drukarki „%2”, zanim wydrukujesz jeszcze raz, żeby nie wyszła dwa razy.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the page could not be made ready for the printer. Print again.</source>
        <extracomment>A message to the teacher after Print: the page could not be laid out on the printer&apos;s paper.</extracomment>
        <translation>Karta pracy nie została wydrukowana: nie udało się przygotować strony dla drukarki. Wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell&apos;s print helper did not run. Install Pickwell again, then print again.</source>
        <extracomment>A message to the teacher after Print: the program&apos;s own print helper (pickwell-print) could not be started or stopped without a word.</extracomment>
        <translation>Karta pracy nie została wydrukowana: program drukujący Pickwella się nie uruchomił. Zainstaluj Pickwella ponownie i wydrukuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>The worksheet went to the printer.</source>
        <extracomment>Said by a screen reader once Print has handed the page to the print system.</extracomment>
        <translation>Karta pracy została wysłana do drukarki.</translation>
    </message>
    <message>
        <source>Pickwell is still sending the previous worksheet to the printer. Wait a moment, then print again.</source>
        <extracomment>A message: Print pressed again while the page before is still on its way.</extracomment>
        <translation>Pickwell wciąż wysyła poprzednią kartę pracy do drukarki. Poczekaj chwilę i wydrukuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>ShowSheet</name>
    <message>
        <source>for row %1</source>
        <extracomment>What a screen reader says of a source picture while the picture slot of row %1 waits for one (rows counted from 1).</extracomment>
        <translation>dla wiersza %1</translation>
    </message>
    <message>
        <source>for row %1: %2</source>
        <extracomment>What a screen reader says of each word of the group that waits: for the slot of row %1, whose picture %2 shows (&quot;big red pyramid&quot;).</extracomment>
        <translation>dla wiersza %1: %2</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>pyramid</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a square pyramid. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>piramida</translation>
    </message>
    <message>
        <source>sphere</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a ball. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>kula</translation>
    </message>
    <message>
        <source>cube</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cube. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>sześcian</translation>
    </message>
    <message>
        <source>cuboid</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a box shape, a rectangular block (a cuboid). The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>klocek</translation>
    </message>
    <message>
        <source>cone</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cone standing on its base. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>stożek</translation>
    </message>
    <message>
        <source>cylinder</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cylinder. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>walec</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>big</source>
        <extracomment>A word that a young pupil reads and clicks: the picture drawn at full size. The plain word, as it stands alone; keep it short.</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>small</source>
        <extracomment>A word that a young pupil reads and clicks: the picture drawn at half size. The plain word, as it stands alone; keep it short.</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>red</source>
        <comment>pyramid</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>red</source>
        <comment>sphere</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cube</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cuboid</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cone</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cylinder</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>pyramid</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>zielona</translation>
    </message>
    <message>
        <source>green</source>
        <comment>sphere</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>zielona</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cube</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cuboid</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cone</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cylinder</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>pyramid</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>żółta</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>sphere</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>żółta</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cube</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cuboid</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cone</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cylinder</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>pyramid</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>sphere</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cube</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cuboid</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cone</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cylinder</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>big</source>
        <comment>pyramid</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>duża</translation>
    </message>
    <message>
        <source>big</source>
        <comment>sphere</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>duża</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cube</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cuboid</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cone</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cylinder</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>small</source>
        <comment>pyramid</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>mała</translation>
    </message>
    <message>
        <source>small</source>
        <comment>sphere</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>mała</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cube</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cuboid</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cone</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cylinder</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>pyramid</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;pyramid&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>piramida</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;sphere&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>kula</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cube&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>sześcian</translation>
    </message>
    <message>
        <source>cuboid</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cuboid&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>klocek</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cone&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>stożek</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cylinder&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>walec</translation>
    </message>
    <message>
        <source>red</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;red&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;green&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;yellow&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;blue&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>big</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;big&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>small</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;small&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>red</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>red</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>zielona</translation>
    </message>
    <message>
        <source>green</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>zielona</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>żółta</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>żółta</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>big</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>duża</translation>
    </message>
    <message>
        <source>big</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>duża</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>duży</translation>
    </message>
    <message>
        <source>small</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>mała</translation>
    </message>
    <message>
        <source>small</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>mała</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>mały</translation>
    </message>
    <message>
        <source>%2 %1 %3</source>
        <extracomment>A row of the sheet as the pupil would say it, which the voice says once the row is done and a screen reader says of the row&apos;s picture: %1 the colour word, %2 the size word, %3 the shape word (&quot;big red pyramid&quot;). Put them in your language&apos;s order; the words stay as they are.</extracomment>
        <translation>%3, %1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says a slot of the sheet holds before anything is put there.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The label before the box where the pupil types their name, in large type (24 points, about 100 pixels wide); the printed page puts it before the name too. Keep it short.</extracomment>
        <translation>Imię:</translation>
    </message>
</context>
</TS>
