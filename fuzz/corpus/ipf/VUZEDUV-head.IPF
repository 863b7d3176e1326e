.* ==================================================================
.* VUZEDUV.IPF - Hilfebibliothek von QEL Info
.* Informationstexte des QEL Net (Orvantis) und Hilfe zu allen Dialogen.
.* Code page 437, CR LF.  Die Panels werden vom Programm Åber ihren
.* Namen (Informationen) bzw. ihre Nummer (Dialoghilfe) aufgerufen.
.* ==================================================================
:userdoc.
:title.QEL Info - Informationen und Hilfe
.* ------------------------------------------------------------------
.* Informationspanels (MenÅ "Informationen")
.* ------------------------------------------------------------------
:h1 res=5011 name=idee id=idee.Die Idee des QEL Net
:i1 id=qelnet.QEL Net
:i1 id=orvantis.Orvantis
:i2 refid=qelnet.Idee und Ziele
:p.Das :hp2.QEL Net:ehp2., mit vollem Namen :hp2.Orvantis:ehp2., ist ein
Dateiverteilnetz nach dem Vorbild von FidoNet. Es hat sich eine einzige
Aufgabe gestellt&colon. Software fÅr OS/2 schnell, vollstÑndig und
zuverlÑssig zu allen angeschlossenen Mailboxen zu bringen.
:p.Wer eine Mailbox unter OS/2 betreibt, kennt das Problem&colon. Neue
Programme, Fixpaks und Treiber tauchen irgendwo auf, in einer einzelnen
Mailbox, auf einem FTP-Server oder auf einer CD, und jeder Sysop muss sie
sich mÅhsam selbst zusammensuchen. Das QEL Net nimmt ihm diese Arbeit ab.
Eine neue Datei wird an einer Stelle in das Netz eingespeist
(:hp1.gehatcht:ehp1.) und erreicht von dort aus automatisch jede Mailbox,
die die betreffende Area bezogen hat.
:p.Dabei gelten einige GrundsÑtze&colon.
:ul.
:li.:hp2.Nur OS/2.:ehp2. Verteilt wird ausschlie·lich Software, die unter
OS/2 lÑuft oder fÅr OS/2-Anwender nÅtzlich ist, dazu Dokumentation und
Quelltexte.
:li.:hp2.Nur frei verteilbare Dateien.:ehp2. Freeware, Shareware,
Demoversionen und offizielle Updates der Hersteller. Raubkopien haben im
QEL Net nichts zu suchen.
:li.:hp2.Geordnete Areas.:ehp2. Jede Datei gehîrt in genau eine
File-Area. Die Areas und ihre Beschreibungen legt der QEL-Verwalter im
Area-Katalog fest, so dass bei allen Teilnehmern dieselbe Ordnung gilt.
:li.:hp2.Bekannte Wege.:ehp2. Jede Datei nimmt einen festen Weg vom
Server Åber die Hubs zu den Nodes. Dadurch kommt sie nur einmal an, und
Fehler lassen sich zurÅckverfolgen.
:li.:hp2.FÅr die Anwender.:ehp2. Am Ende sollen die Anwender der
Mailboxen profitieren&colon. Sie finden in jeder QEL-Mailbox dieselben
aktuellen OS/2-Programme unter denselben Area-Namen.
:eul.
:p.Das Programm :hp2.QEL Info:ehp2. begleitet den Sysop dabei. Es zeigt
diese Informationen, erzeugt den Antrag zur Teilnahme und schreibt die
Area-Definitionen fÅr Mailbox und Ticker. Wie das Netz technisch aufgebaut
ist, erklÑrt der Abschnitt
:link reftype=hd res=5012.Realisierung:elink..
.* ------------------------------------------------------------------
:h1 res=5012 name=reali id=reali.Die Realisierung
:i1 id=hub.Hub
:i1 id=uplink.Uplink
:i1 id=tic.TIC-Dateien
:i1 id=katalog.Area-Katalog
:i2 refid=qelnet.Realisierung
:p.Technisch arbeitet das QEL Net wie die File-Echos im FidoNet. Alle
Teilnehmer sind Systeme mit einer gÅltigen FidoNet-Adresse. Dateien werden
zusammen mit einer :hp2.TIC-Datei:ehp2. Åbertragen, die Dateiname, Area,
Beschreibung, Herkunft und ein Passwort enthÑlt. Auf jedem System liest
ein :hp2.TIC-Prozessor:ehp2. (Ticker) diese TIC-Dateien, legt die Datei im
Verzeichnis ihrer Area ab, trÑgt die Beschreibung in die FILES.BBS ein und
schickt die Datei an die Systeme weiter, die bei ihm die Area bezogen
haben.
:p.Das Netz ist in Ebenen aufgebaut&colon.
:dl tsize=18 break=all.
:dt.:hp2.QEL-Verwalter:ehp2.
:dd.Das System 2&colon.2448/100. Hier werden der Area-Katalog gepflegt,
die AntrÑge bearbeitet und das Teilnehmer-Segment erstellt. Es ist
zugleich die Zentrale, an der alle Dateien des Netzes zusammenlaufen.
:dt.:hp2.Hubs:ehp2.
:dd.Regionale Verteilstellen, die ihre Dateien direkt von der Zentrale
erhalten und an die Nodes ihrer Region weitergeben. Derzeit gibt es die
Hubs Nord (2&colon.2426/310), West (2&colon.2452/120), SÅd
(2&colon.2480/45) und Ost (2&colon.2490/77).
:dt.:hp2.Server:ehp2.
:dd.Systeme, die neue Dateien in das Netz einspeisen (hatchen). Ein Server
schickt seine Dateien an die Zentrale, die sie in die Areas verteilt.
:dt.:hp2.Nodes:ehp2.
:dd.Alle Åbrigen Teilnehmer. Jeder Node hat genau einen
:hp2.Uplink:ehp2., in der Regel den Hub seiner Region, und bezieht von ihm
die Areas, die er haben mîchte.
:edl.
:p.Welche File-Areas es gibt, steht im Area-Katalog
:hp2.QelAreas.DAT:ehp2.. Er wird vom QEL-Verwalter gepflegt und in der
Area QEL.INFO verteilt; er kann auch per File-Request (Magic QELAREAS)
abgerufen werden. QEL Info liest ihn beim Start aus dem aktuellen
Verzeichnis. Die Areas, die er derzeit enthÑlt, zeigt die
:link reftype=hd res=5002.Liste der verfÅgbaren Areas:elink.; das Format der
Datei beschreibt der Abschnitt
:link reftype=hd res=5031.Der Area-Katalog QelAreas.DAT:elink..
:p.Damit ein neuer Teilnehmer schnell arbeitsfÑhig ist, erzeugt QEL Info
aus dem Katalog die Area-Definitionen fÅr die Mailbox (Maximus/2 CBCS oder
AdeptXBBS) und fÅr die gÑngigen Ticker JunkTick, NEF 2.14 und TTick, legt
die Area-Verzeichnisse mit einer FILES.BBS an und erzeugt auf Wunsch
Dummy-TICs fÅr den ersten Import. NÑheres unter
:link reftype=hd res=5020.Areaverwaltung:elink..
.* ------------------------------------------------------------------
:h2 res=5002 name=arealist id=arealist.VerfÅgbare Areas
:i1 id=areas.Areas
:i2 refid=areas.Liste der verfÅgbaren Areas
:i2 refid=katalog.Liste der Areas
:p.Die folgende Liste zeigt alle File-Areas, die QEL Info beim Start aus
dem Area-Katalog QelAreas.DAT gelesen hat, links den Area-Tag und rechts
die Beschreibung&colon.
:ddf res=1.
:p.Ist die Liste leer, wurde der Katalog nicht gefunden oder enthielt
keine gÅltige Zeile. Legen Sie die aktuelle QelAreas.DAT in das
Verzeichnis, aus dem Sie QEL Info starten, und starten S