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
Verzeichnis, aus dem Sie QEL Info starten, und starten Sie das Programm
neu. Welche dieser Areas Sie beziehen, legen Sie im Dialog
:link reftype=hd res=5201.Areas markieren:elink. fest.
.* ------------------------------------------------------------------
:h1 res=5013 name=echos id=echos.Mail- und File-Echos
:i1 id=echo.Echos
:i2 refid=echo.Mail-Echos
:i2 refid=echo.File-Echos
:p.Im QEL Net gibt es zwei Arten von Echos&colon. Mail-Echos fÅr die
VerstÑndigung der Teilnehmer und File-Echos (File-Areas) fÅr die
Verteilung der Software.
:p.:hp2.Mail-Echos:ehp2.
:dl tsize=16.
:dthd.:hp5.Echo:ehp5.
:ddhd.:hp5.Inhalt:ehp5.
:dt.QEL_INFO
:dd.AnkÅndigungen des QEL-Verwalters&colon. neue Areas, neue Teilnehmer,
énderungen am Routing. Nur der Verwalter schreibt hier; Pflicht fÅr alle
Teilnehmer.
:dt.QEL_SYSOP
:dd.Diskussion unter den Sysops des Netzes. Pflicht fÅr alle Teilnehmer.
:dt.QEL_TECH
:dd.Technische Fragen zu Tickern, Mailern und Mailbox-Programmen unter
OS/2.
:dt.QEL_ANNOUNCE
:dd.Automatische Meldungen Åber neu verteilte Dateien, nach Areas
geordnet. Geeignet zum Export in die Mailbox.
:dt.QEL_USER
:dd.Fragen und Antworten der Mailbox-Anwender rund um die Programme aus
dem QEL Net. Darf fÅr Anwender freigegeben werden.
:edl.
:p.Die Mail-Echos beziehen Sie Åber Ihren Uplink, wie jedes andere Echo
mit Ihrem AreaFix.
:p.:hp2.File-Echos:ehp2.
:p.Die File-Areas sind nach Themen gegliedert. Jeder Area-Tag beginnt mit
QEL; jeder weitere Teil des Tags ist eine Verzeichnisebene unterhalb Ihres
Area-Basisverzeichnisses. Die Gruppen&colon.
:dl tsize=22.
:dt.QEL.INFO
:dd.QEL Info, der Area-Katalog und alle Informationen zum Netz. Pflicht
fÅr alle Teilnehmer.
:dt.QEL.ADMIN.*
:dd.Interne Areas fÅr Sysops, Hubs und Server, etwa das Teilnehmer-Segment.
Sie werden an den Ticker, aber nicht an die Mailbox-Anwender gegeben.
:dt.QEL.OS2.*
:dd.Die eigentlichen Software-Areas&colon. System und Treiber, Utilities,
Presentation-Manager-Programme, Entwicklung (QEL.OS2.DEV.*),
Kommunikation (QEL.OS2.COMM.*), Dokumentation und Beta-Versionen.
:edl.
:p.Die vollstÑndige Liste mit Beschreibungen zeigt der Abschnitt
:link reftype=hd res=5002.VerfÅgbare Areas:elink.. Wie Dateien und Mails
ihren Weg nehmen, beschreibt
:link reftype=hd res=5014.Routing im QEL Net:elink..
.* ------------------------------------------------------------------
:h1 res=5014 name=routing id=routing.Routing im QEL Net
:i1 id=routingi.Routing
:i1 id=crash.Crash
:i1 id=hold.Hold
:i1 id=segment.Teilnehmer-Segment
:i2 refid=uplink.Hierarchie
:p.Dateien und Mails laufen im QEL Net auf festen Wegen, die sich aus der
Hierarchie der Systeme ergeben&colon.
:xmp.
   Server ƒƒ> QEL-Verwalter 2&colon.2448/100 (Zentrale)
                         ≥
      ⁄ƒƒƒƒƒƒƒƒƒƒƒƒ¬ƒƒƒƒƒ¡ƒƒƒƒƒƒ¬ƒƒƒƒƒƒƒƒƒƒƒƒø
      ≥            ≥            ≥            ≥
  Hub Nord     Hub West      Hub SÅd      Hub Ost
 2&colon.2426/310   2&colon.2452/120    2&colon.2480/45    2&colon.2490/77
      ≥            ≥            ≥            ≥
    Nodes        Nodes        Nodes        Nodes
:exmp.
:p.:hp2.Dateien:ehp2. flie·en nur in einer Richtung&colon. vom Server zur
Zentrale, von dort zu den Hubs und von jedem Hub zu seinen Nodes. Ein Node
erhÑlt seine Dateien ausschlie·lich von seinem Uplink und gibt sie nur an
Systeme weiter, die bei ihm angemeldet sind (etwa eigene Points). Dateien
aus anderen Quellen in QEL-Areas werden vom Ticker abgewiesen, weil das
Passwort der TIC-Datei nicht stimmt.
:p.:hp2.Mail-Echos:ehp2. werden auf demselben Weg verteilt wie die
Dateien, nur in beide Richtungen.
:p.:hp2.Netmail:ehp2. an andere Teilnehmer lÑuft Åber das normale
FidoNet-Routing. Netmail an den QEL-Verwalter, vor allem der Antrag,
wird dagegen direkt und als :hp2.Crash:ehp2. verschickt&colon. Ihr Mailer
ruft 2&colon.2448/100 sofort an, statt die Mail Åber fremde Systeme zu
leiten. Der Antrag enthÑlt Ihre Passwîrter und gehîrt deshalb auf keinen
fremden Rechner.
:p.:hp2.Hold und Crash:ehp2.
:ul.
:li.Normalerweise legt der Hub die Pakete fÅr seine Nodes auf
:hp2.Hold:ehp2.; der Node holt sie bei seinem nÑchsten Anruf (Poll) ab.
Pollen Sie Ihren Uplink mindestens einmal tÑglich, au·erhalb der Zone Mail
Hour.
:li.Nodes mit ISDN oder schnellem Modem kînnen mit ihrem Hub eine
Zustellung als :hp2.Crash:ehp2. vereinbaren; der Hub ruft dann selbst an,
sobald neue Dateien vorliegen.
:li.Hubs und Zentrale tauschen ihre Pakete tÑglich als Crash aus.
:eul.
:p.:hp2.Teilnehmer-Segment:ehp2.
:p.Welcher Node an welchem Hub hÑngt, steht im Teilnehmer-Segment
QELSEG, das der QEL-Verwalter jeden Freitag in der Area QEL.ADMIN.SEGMENT
verteilt. Es ist wie ein Nodelist-Segment aufgebaut; jeder Eintrag nennt
die FidoNet-Adresse, das System, den Sysop, das Stadt/Land-Kennzeichen
und den Uplink. Hubs Åbernehmen aus dem Segment ihre Routing-Tabellen.
Den aktuellen Stand erhalten Sie auch per File-Request (Magic QELSEG).
Mehr zu den Teilnehmern unter
:link reftype=hd res=5015.Teilnehmer im QEL Net:elink..
.* ------------------------------------------------------------------
:h1 res=5015 name=teilnehmer id=teilnehmer.Teilnehmer im QEL Net
:i1 id=teiln.Teilnehmer
:i1 id=server.Server-Status
:i2 refid=segment.Teilnehmerliste
:p.Teilnehmen kann jedes Mailbox-System, das
:ul compact.
:li.eine gÅltige FidoNet-Adresse hat und in der Nodelist steht,
:li.unter OS/2 lÑuft oder seinen Anwendern OS/2-Software anbietet,
:li.mindestens die Areas QEL.INFO und QEL.ADMIN.SEGMENT sowie die
Mail-Echos QEL_INFO und QEL_SYSOP bezieht,
:li.seinen Uplink regelmÑ·ig pollt.
:eul.
:p.Es gibt drei Arten von Teilnehmern&colon.
:dl tsize=12 break=all.
:dt.:hp2.Node:ehp2.
:dd.Der normale Teilnehmer. Er bezieht die Areas seiner Wahl von seinem
Uplink und bietet die Dateien seinen Anwendern an.
:dt.:hp2.Server:ehp2.
:dd.Ein Node, der zusÑtzlich neue Dateien in das Netz einspeisen darf.
Server-Status erhÑlt, wer regelmÑ·ig Zugang zu neuer OS/2-Software hat,
etwa als Support-Mailbox eines Autors, Åber eine CD-Reihe oder einen
Zugang zu FTP-Servern. Die Quellen, aus denen Sie hatchen wollen, geben
Sie im Antrag auf der Seite :hp1.Server:ehp1. unter
:hp1.Hatch-Quellen:ehp1. an. Ein Server hatcht nur in die Areas, die ihm
der Verwalter zuteilt, und prÅft jede Datei vorher auf Viren.
:dt.:hp2.Hub:ehp2.
:dd.Ein System, das die Dateien an die Nodes einer Region verteilt. Hubs
werden vom QEL-Verwalter bestimmt; ein Antrag ist dafÅr nicht vorgesehen.
:edl.
:p.Alle Teilnehmer stehen im Teilnehmer-Segment QELSEG (siehe
:link reftype=hd res=5014.Routing:elink.). Jeder Eintrag trÑgt neben der
Adresse das Stadt/Land-Kennzeichen aus dem Antrag, zum Beispiel HH fÅr
Hamburg oder KA fÅr Karlsruhe, und das Flag QEL; Server tragen
zusÑtzlich QELS, Hubs QELH. Ein Teilnehmer, der drei Wochen nicht gepollt
hat, wird aus dem Segment gestrichen und muss sich beim Verwalter
zurÅckmelden.
:p.Wie Sie Teilnehmer werden, steht unter
:link reftype=hd res=5017.Der QEL-Antrag:elink..
.* ------------------------------------------------------------------
:h1 res=5016 name=magics id=magics.Magics
:i1 id=magic.Magics
:i1 id=freq.File-Request
:p.Einige Dateien halten die Zentrale 2&colon.2448/100 und alle Hubs
stÑndig zum File-Request bereit. Sie fordern sie mit Ihrem Mailer unter
einem festen Namen, einem :hp2.Magic:ehp2., an und erhalten immer die
neueste Fassung&colon.
:dl tsize=12.
:dthd.:hp5.Magic:ehp5.
:ddhd.:hp5.Sie erhalten:ehp5.
:dt.FILES
:dd.Die Gesamtliste aller Dateien in allen QEL-Areas (QELFILES.ZIP), eine
Liste je Area mit Datum und Beschreibung.
:dt.QELNEW
:dd.Die Liste der Dateien, die in den letzten 30 Tagen verteilt wurden.
:dt.QELAREAS
:dd.Den aktuellen Area-Katalog QelAreas.DAT. Legen Sie ihn in das
Verzeichnis von QEL Info.
:dt.QELINFO
:dd.Das aktuelle Paket von QEL Info mit Programm, Hilfebibliothek und
Area-Katalog.
:dt.QELSEG
:dd.Das aktuelle Teilnehmer-Segment.
:dt.QELREGEL
:dd.Die Teilnahmebedingungen des QEL Net im Wortlaut.
:dt.ABOUT
:dd.Eine Kurzbeschreibung des angerufenen Systems.
:edl.
:p.Bitte beachten Sie&colon.
:ul compact.
:li.WÑhrend der Zone Mail Hour (02&colon.30 bis 03&colon.30 UTC) werden
keine Requests beantwortet.
:li.Je Anruf werden hîchstens fÅnf Dateien oder 2 MB ausgeliefert.
:li.Fordern Sie Magics bevorzugt bei Ihrem Uplink an und entlasten Sie so
die Zentrale.
:eul.
.* ------------------------------------------------------------------
:h1 res=5017 name=antrag id=antrag.Der QEL-Antrag
:i1 id=antragi.Antrag
:i1 id=verwalter.QEL-Verwalter
:i2 refid=teiln.Teilnahme beantragen
:p.Um am QEL Net teilzunehmen, stellen Sie einen Antrag beim
:hp2.QEL-Verwalter:ehp2.. DafÅr brauchen Sie kein Formular aus Papier&colon.
QEL Info erzeugt den Antrag fÅr Sie.
:ol.
:li.WÑhlen Sie im MenÅ :hp2.Dienste:ehp2. den Punkt :hp2.Antrag:ehp2.
oder drÅcken Sie im Hauptfenster den Knopf fÅr den Antrag.
:li.FÅllen Sie die vier Seiten des Antragsformulars aus&colon. Allgemein,
Lines, QEL und Server. Welche Felder Pflicht sind, steht unter
:link reftype=hd res=5301.Antragsformular:elink..
:li.BestÑtigen Sie mit OK. QEL Info prÅft die Angaben und schreibt den
Antrag in das aktuelle Verzeichnis. Die Datei hei·t nach Ihrer Netz- und
Node-Nummer, fÅr 2&colon.2448/12 also 24480012.QEL. Ein Hinweis nennt den
Namen.
:li.Schicken Sie die Datei als File-Attach :hp2.per Crash:ehp2. an
:hp2.QEL-Verwalter:ehp2., 2&colon.2448/100. Da der Antrag Ihre Passwîrter
enthÑlt, darf er nicht geroutet werden. Haben Sie unter
:link reftype=hd res=5951.Mailer:elink. das Outbound Ihres Mailers
eingestellt, erledigt QEL Info diesen Schritt beim Schreiben selbst.
:eol.
:p.:hp2.Wie es weitergeht:ehp2.
:p.Der Verwalter prÅft Ihren Antrag, meist innerhalb von zwei Wochen. Er
weist Ihnen einen Uplink zu, richtet dort Ihre Session- und
Aktions-Passwîrter ein und trÑgt Sie in das Teilnehmer-Segment ein. Die
BestÑtigung erhalten Sie per Netmail. Danach&colon.
:ul compact.
:li.Tragen Sie den Uplink mit dem Session-Passwort in Ihren Mailer und
Ihren Ticker ein.
:li.Beziehen Sie die Pflicht-Areas und die Mail-Echos QEL_INFO und
QEL_SYSOP.
:li.Markieren Sie in QEL Info Ihre Areas und erzeugen Sie die
Definitionen (siehe :link reftype=hd res=5020.Areaverwaltung:elink.).
:li.Bestellen Sie die Areas bei Ihrem Uplink per Netmail an seinen
FileFix, mit dem Aktions-Passwort.
:eul.
:p.Wird Ihr Antrag abgelehnt, etwa weil Angaben fehlen oder Ihr System
nicht in der Nodelist steht, erhalten Sie eine Netmail mit dem Grund.
Einen Antrag auf Server-Status kînnen Sie auch spÑter nachreichen.
.* ------------------------------------------------------------------
.* Dialoghilfen (Åber die Hilfetabellen des Programms)
.* ------------------------------------------------------------------
:h1 res=5101 id=hauptfenster.Das Hauptfenster
:i1 id=haupt.Hauptfenster
:i1 id=menue.MenÅs
:i1 id=knoepfe.Knîpfe im Hauptfenster
:i1 id=ende.Programmende
:p.Das Hauptfenster :hp2.QEL Info - Informations and Support
Utility:ehp2. ist der Ausgangspunkt fÅr alle Funktionen. Jede Funktion
erreichen Sie Åber das MenÅ; die hÑufigsten auch Åber die Knopfleiste am
unteren Rand.
:p.:hp2.Die Knîpfe:ehp2. (von links nach rechts)
:ol compact.
:li.:link reftype=hd res=5011.Die Idee:elink. des QEL Net
:li.Die :link reftype=hd res=5012.Realisierung:elink.
:li.:link reftype=hd res=5013.Mail- und File-Echos:elink.
:li.:link reftype=hd res=5014.Routing im QEL Net:elink.
:li.:link reftype=hd res=5015.Teilnehmer im QEL Net:elink.
:li.:link reftype=hd res=5016.Magics:elink.
:li.:link reftype=hd res=5201.Areas markieren:elink.
:li.Das :link reftype=hd res=5301.Antragsformular:elink.
:li.Allgemeine Hilfe (dieses Panel)
:eol.
:p.:hp2.Die MenÅs:ehp2.
:dl tsize=18 break=all.
:dt.Informationen
:dd.Die Informationstexte zum QEL Net&colon. Die Idee, Realisierung,
Mail- &amp. File-Echos, Routing im QEL Net, Teilnehmer im QEL-Net, Magics
und QEL Antrag (wie Sie Teilnehmer werden).
:dt.Areaverwaltung
:dd.:hp2.Areas markieren:ehp2. wÑhlt die Areas aus, die Sie beziehen.
:hp2.Maximus CBCS:ehp2., :hp2.AdeptXBBS:ehp2., :hp2.Ticker:ehp2. und
:hp2.Dummy TICs:ehp2. erzeugen die Dateien fÅr diese Areas. Die vier
letzten Punkte sind gesperrt, solange keine Area markiert ist.
:hp2.Areas beim Uplink bestellen:ehp2. schickt Ihrem Uplink die Liste
der markierten Areas (siehe :link reftype=hd res=5971.Areas bestellen:elink.). Ist der
Area-Katalog QelAreas.DAT beim Start nicht lesbar, bleibt die
Area-Liste leer und die Areaverwaltung kann nicht benutzt werden.
:dt.Dienste
:dd.:hp2.Antrag:ehp2. îffnet das Antragsformular. :hp2.Mailer:ehp2.
nennt das Outbound Ihres Mailers, in das der Antrag sich selbst
eintragen kann (siehe :link reftype=hd res=5951.Mailer:elink.).
:hp2.Ende:ehp2. beendet QEL Info.
:dt.Hilfe
:dd.Hilfe Index, Allgemeine Hilfe, Hilfe Åber Hilfe und die
:link reftype=hd res=5501.Produkt Information:elink..
:edl.
:p.:hp2.Programmstart und -ende:ehp2.
:p.Beim Start liest QEL Info aus dem aktuellen Verzeichnis die
Einstellungen aus :link reftype=hd res=5032.VuzEduv.CFG:elink. und den
Area-Katalog :link reftype=hd res=5031.QelAreas.DAT:elink.. Gibt es dabei
Probleme, erscheint vor dem Hauptfenster ein
:link reftype=hd res=5401.Hinweis:elink.. Die Esc-Taste schlie·t das
Hauptfenster nicht; beenden Sie das Programm mit :hp2.Dienste:ehp2. und
:hp2.Ende:ehp2.. Dabei schreibt QEL Info die Einstellungen und die Liste
der markierten Areas nach VuzEduv.CFG zurÅck.
.* ------------------------------------------------------------------
:h1 res=5020 id=areaverw.Die Areaverwaltung
:i1 id=areaverwi.Areaverwaltung
:p.Mit der Areaverwaltung richten Sie die QEL-Areas auf Ihrem System ein.
Der Åbliche Ablauf&colon.
:ol.
:li.Legen Sie den aktuellen Area-Katalog QelAreas.DAT in das Verzeichnis
von QEL Info (Magic QELAREAS).
:li.WÑhlen Sie unter :link reftype=hd res=5201.Areas markieren:elink. die
Areas, die Sie bei Ihrem Uplink bestellt haben.
:li.Erzeugen Sie die Area-Definitionen fÅr Ihre Mailbox
(:link reftype=hd res=5601.Maximus/2 CBCS:elink.,
:link reftype=hd res=5602.Maximus 3:elink. oder
:link reftype=hd res=5901.AdeptXBBS:elink.) und fÅr Ihren
:link reftype=hd res=5701.Ticker:elink..
:li.Binden Sie die erzeugten Dateien in die Konfiguration von Mailbox und
Ticker ein.
:li.Wenn Ihr Ticker die Areas erst kennenlernen muss, erzeugen Sie
:link reftype=hd res=5801.Dummy TICs:elink. und lassen den Ticker sie
verarbeiten.
:eol.
:p.:hp2.FÅr heutige Systeme:ehp2. schreibt QEL Info au·erdem die
File-Areas fÅr :link reftype=hd res=5602.Maximus 3:elink., FileArea-Zeilen
fÅr die husky-Programme (:link reftype=hd res=5702.fidoconfig:elink.) und
eine :link reftype=hd res=5961.FILEBONE.NA-Liste:elink., aus der
BBS-Programme ihre File-Areas anlegen. Eine Area, die ein solches Format
nicht fassen kann (etwa wegen eines Zeichens in der Beschreibung, das dort
einen Kommentar beginnt), lÑsst QEL Info aus und nennt sie nach dem
Schreiben mit dem Grund; die Åbrigen Areas werden geschrieben.
:p.Jede Area erhÑlt ein eigenes Verzeichnis unter dem
Area-Basisverzeichnis; neue Verzeichnisse bekommen eine FILES.BBS mit
einem Kopf (siehe
:link reftype=hd res=5021.Area-Verzeichnisse und FILES.BBS:elink.).
:p.Die Einstellungen der Dialoge (Dateinamen, Verzeichnisse, Access-Level,
Links, Passwort, Start-Nummer und Abstand der Area-Nummern) merkt sich
QEL Info in VuzEduv.CFG.
:note.Jeder Generator schreibt seine Datei bei OK sofort und ersetzt eine
vorhandene Datei gleichen Namens ohne RÅckfrage. Lassen Sie die Dateien
deshalb nicht direkt Åber Ihre eigenen Konfigurationsdateien schreiben,
sondern binden Sie sie ein.
.* ------------------------------------------------------------------
:h2 res=5201 id=markieren.Areas markieren
:i1 id=mark.Areas markieren
:i2 refid=areaverwi.Areas markieren
:i2 refid=areas.markieren
:p.Der Dialog :hp2.QEL Info - Areas markieren:ehp2. zeigt alle Areas des
Area-Katalogs, je Zeile links den Area-Tag und rechts die Beschreibung.
Markiert sind die Areas, die Sie bisher bezogen haben.
:p.Klicken Sie eine Zeile an, um sie zu markieren oder die Markierung
aufzuheben; mit der Tastatur wÑhlen Sie die Zeile mit den Pfeiltasten und
markieren sie mit der Leertaste. Es kînnen beliebig viele Zeilen markiert
sein.
:p.Die Knîpfe am rechten Rand, von oben nach unten&colon.
:dl tsize=20 break=all.
:dt.:hp2.OK:ehp2.
:dd.öbernimmt genau die markierten Areas als Ihre bezogenen Areas. Areas,
die Sie frÅher bezogen hatten, die aber nicht mehr im Katalog stehen,
fallen dabei heraus. Ab jetzt sind die Generatoren im MenÅ
Areaverwaltung freigegeben, sofern mindestens eine Area markiert ist.
:dt.:hp2.Abbruch:ehp2.
:dd.Schlie·t den Dialog ohne énderung (ebenso Esc).
:dt.:hp2.Alle markieren:ehp2.
:dd.Markiert alle Zeilen.
:dt.:hp2.Keine markieren:ehp2.
:dd.Hebt alle Markierungen auf. Ein anschlie·endes OK lîscht die Liste
der bezogenen Areas.
:dt.:hp2.Hilfe:ehp2.
:dd.Zeigt dieses Panel.
:edl.
:p.Die Auswahl wird bei Programmende als AreaLink-Zeilen in VuzEduv.CFG
gespeichert. Bestellen Sie die markierten Areas auch bei Ihrem Uplink,
sonst bleiben sie leer.
.* ------------------------------------------------------------------
:h2 res=5601 id=maximus.Area-Definitionen fÅr Maximus/2 CBCS
:i1 id=maximusi.Maximus/2 CBCS
:i1 id=ctl.CTL-Datei
:i1 id=level.Access-Level
:i1 id=areanr.Area-Nummern
:p.Dieser Dialog schreibt fÅr alle markierten Areas die Area-Definitionen
fÅr Maximus/2 CBCS oder fÅr :link reftype=hd res=5602.Maximus 3:elink. in
eine Control-Datei. Areas, deren Kurzname im Katalog mit * beginnt (interne
Areas), werden Åbergangen.
:p.:hp2.Verzeichnisse:ehp2.
:dl tsize=24 break=all.
:dt.Maximus/2 CTL File
:dd.Name der Datei, die geschrieben wird (Vorgabe C&colon.\QelAreas.CTL),
fÅr beide Formate.
:dt.Area-Basisverzeichnis
:dd.Das Verzeichnis, unter dem die Area-Verzeichnisse liegen (Vorgabe
C&colon.\). Aus dem Tag QEL.OS2.UTIL wird mit D&colon.\Files das
Verzeichnis D&colon.\Files\QEL\OS2\UTIL.
:dt.Upload Verzeichnis
:dd.Das gemeinsame Upload-Verzeichnis (Vorgabe C&colon.\Uploads). Weicht
es vom Area-Basisverzeichnis ab (Gro·- und Kleinschreibung zÑhlen nicht),
erhÑlt jede Area als Upload dieses Verzeichnis, sonst ihr eigenes
Verzeichnis. Das Ankreuzfeld zeigt beim ôffnen an, ob die beiden
Verzeichnisse verschieden sind.
:edl.
:p.:hp2.Access-Level:ehp2.
:dl tsize=24 break=all.
:dt.Area sichtbar
:dd.Ab diesem Level sieht ein Anwender die Area (FileAccess, Vorgabe
Disgrace).
:dt.Download
:dd.Level fÅr Downloads (FileOverride D, Vorgabe Normal).
:dt.Upload
:dd.Level fÅr Uploads (FileOverride U, Vorgabe AsstSysOp).
:edl.
:p.:hp2.Area-Nummern:ehp2.
:dl tsize=24 break=all.
:dt.Sinnvolle Namen
:dd.Angekreuzt&colon. Jede Area hei·t in Maximus wie ihr Kurzname im
Katalog, zum Beispiel Os2Util. Start-Nr. und Abstand werden dann nicht
benutzt.
:dt.Start-Nr., Abstand
:dd.Ohne sinnvolle Namen werden die Areas durchnummeriert&colon. Die erste
erhÑlt die Start-Nummer, jede weitere die vorige plus Abstand (Start 10,
Abstand 5 ergibt 10, 15, 20 ...). öbergangene Areas verbrauchen keine
Nummer. Eine 0 in einem der Felder ersetzt QEL Info beim OK durch 100
bzw. 1; der Dialog bleibt dann offen, damit Sie die Werte prÅfen kînnen.
:edl.
:p.:hp2.Format:ehp2.
:dl tsize=24 break=all.
:dt.Maximus/2 CBCS
:dd.Die Blîcke AREA ... END AREA fÅr Maximus/2 CBCS (siehe unten).
:dt.Maximus 3
:dd.Blîcke FileArea ... End FileArea fÅr Maximus 3.x unter OS/2, Windows
und Unix, mit denselben Angaben (siehe
:link reftype=hd res=5602.Area-Definitionen fÅr Maximus 3:elink.).
:edl.
:p.Das gewÑhlte Format merkt sich QEL Info (MaximusVersion in
VuzEduv.CFG) und zeigt es beim nÑchsten ôffnen wieder an.
:p.:hp2.OK:ehp2. speichert die Eingaben und schreibt die Datei sofort. FÅr
Maximus/2 CBCS beginnt sie mit einem Kopf aus %-Zeichen mit Datum und
Uhrzeit; danach folgt je Area ein Block wie dieser&colon.
:xmp.
AREA Os2Util

     FileInfo     OS/2 Utilities fÅr die Kommandozeile
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D&colon.\Files\QEL\OS2\UTIL
     Upload       C&colon.\Uploads

END AREA
:exmp.
:p.Zugleich legt QEL Info fehlende Area-Verzeichnisse mit ihrer FILES.BBS
an. öbernehmen Sie die Blîcke in die Area-Definitionen Ihres Maximus
(etwa per Include) und Åbersetzen Sie die Konfiguration danach neu.
:hp2.Abbruch:ehp2. oder Esc schlie·en den Dialog, ohne etwas zu speichern.
.* ------------------------------------------------------------------
:h2 res=5602 id=maximus3.Area-Definitionen fÅr Maximus 3
:i1 id=maximus3i.Maximus 3
:i2 refid=ctl.Maximus 3
:i1 id=heute.Heutige Systeme
:i2 refid=heute.Maximus 3
:p.WÑhlen Sie im Dialog der
:link reftype=hd res=5601.Maximus-Area-Definitionen:elink. unter
:hp2.Format:ehp2. den Knopf :hp2.Maximus 3:ehp2. (Alt+3), schreibt QEL Info
die Datei mit denselben Angaben wie fÅr Maximus/2 CBCS (Verzeichnisse,
Access-Level, Namen oder Nummern, Upload-Verzeichnis) in der Sprache der
Control-Dateien von Maximus 3.x, das unter OS/2, Windows und Unix lÑuft.
Nach einem Kopf aus %-Zeilen mit Datum und Uhrzeit folgt je Area ein Block
wie dieser&colon.
:xmp.
FileArea Os2Util
    Desc      OS/2 Utilities fÅr die Kommandozeile
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D&colon.\Files\QEL\OS2\UTIL
    Upload    C&colon.\Uploads
End FileArea
:exmp.
:dl tsize=24 break=all.
:dt.FileArea
:dd.Der Name der Area (sinnvoller Name aus dem Katalog) oder ihre Nummer,
genau wie fÅr Maximus/2.
:dt.Desc
:dd.Die Beschreibung aus dem Katalog; ist sie leer, entfÑllt die Zeile.
:dt.ACS
:dd.Der Level :hp1.Area sichtbar:ehp1..
:dt.Override
:dd.Maximus 3 kennt keine eigenen Download- und Upload-Level einer Area.
QEL Info setzt statt dessen fÅr die Befehle File_Download und File_Upload
des MenÅs FILE in dieser Area die Level :hp1.Download:ehp1. und
:hp1.Upload:ehp1.. Ist ein Level leer, entfÑllt seine Zeile, und es gilt
der Level aus dem MenÅ.
:dt.Download, Upload
:dd.Das Verzeichnis der Area und das Upload-Verzeichnis, nach denselben
Regeln wie fÅr Maximus/2; ein leeres Upload-Verzeichnis lÑsst die Zeile
weg.
:edl.
:p.Die Datei hat LF-Zeilenenden&colon. Maximus 3 unter Unix nÑhme ein CR
als Teil der Zeile, die Fassungen fÅr OS/2 und Windows lesen LF ebenso.
Beginnt das Area-Basisverzeichnis (oder das Upload-Verzeichnis) mit /, ist
es ein Verzeichnis dieses Rechners; dann stehen die Verzeichnisse mit /
in der Datei, genau so, wie QEL Info sie angelegt hat, etwa
/srv/fido/files/QEL/OS2/UTIL. Sonst bleiben sie in der Form mit \.
:p.Was Maximus 3 anders lesen wÅrde, als es gemeint ist, schreibt QEL Info
nicht&colon. Ein % oder ; beginnt dort einen Kommentar, ein Punkt im Namen
macht aus ihm eine Division, ein Access-Level ist ein einziges Wort, und
Leerzeichen am Anfang oder Ende eines Werts gehen verloren. Eine solche Area
fehlt in der Datei und erhÑlt weder Verzeichnis noch FILES.BBS; ihre Nummer
bleibt frei. Nach dem Schreiben nennt QEL Info sie mit dem Grund.
:p.Binden Sie die Datei in FILEAREA.CTL Ihres Maximus ein, etwa mit
:xmp.
Include /srv/fido/max/QelAreas.CTL
:exmp.
:p.und Åbersetzen Sie die Konfiguration danach mit SILT neu.
.* ------------------------------------------------------------------
:h2 res=5901 id=adept.Area-Definitionen fÅr AdeptXBBS
:i1 id=adepti.AdeptXBBS
:i2 refid=areanr.AdeptXBBS
:p.Dieser Dialog schreibt fÅr alle markierten Areas die File-Areas von
AdeptXBBS. Wie bei Maximus/2 werden Areas, deren Kurzname im Katalog mit
* beginnt, Åbergangen.
:dl tsize=24 break=all.
:dt.Erzeugtes File
:dd.Name der Datei, die geschrieben wird (Vorgabe C&colon.\File_Areas).
Der Name darf Leerzeichen enthalten.
:dt.Area-Basisverzeichnis
:dd.Das Verzeichnis, unter dem die Area-Verzeichnisse liegen; es ist
dasselbe wie im Maximus- und im Ticker-Dialog.
:dt.Upload Verzeichnis
:dd.Ist das Feld angekreuzt, erhÑlt jede Area das eingetragene
Upload-Verzeichnis als ULPATH; sonst ihr eigenes Area-Verzeichnis.
:dt.Start-Nr.
:dd.Die Nummer der ersten Area. Die weiteren Areas werden in Schritten von
1 gezÑhlt.
:dt.Abstand
:dd.Wird hier nur angezeigt und Åbernommen; er gilt fÅr die Datei von
Maximus/2. Eine 0 in Start-Nr. oder Abstand ersetzt QEL Info beim OK
durch 100 bzw. 1, und der Dialog bleibt offen.
:edl.
:p.Der Name einer Area ist in AdeptXBBS immer ihr Tag. :hp2.OK:ehp2.
speichert die Eingaben, legt fehlende Area-Verzeichnisse mit FILES.BBS an
und schreibt je Area einen Block ohne Leerzeilen dazwischen&colon.
:xmp.
AREABEGIN
  NAME   QEL.OS2.UTIL
  NUMBER 100
  DESC   OS/2 Utilities fÅr die Kommandozeile
  DLPATH D&colon.\Files\QEL\OS2\UTIL
  ULPATH C&colon.\Uploads
  FLAGS  2
AREAEND
:exmp.
:p.:hp2.Abbruch:ehp2. oder Esc schlie·en den Dialog, ohne etwas zu speichern.
.* ------------------------------------------------------------------
:h2 res=5701 id=tickerdlg.Area-Definitionen fÅr den Ticker
:i1 id=ticker.Ticker
:i1 id=junktick.JunkTick
:i1 id=nef.NEF 2.14
:i1 id=ttick.TTick
:i2 refid=tic.Area-Definitionen fÅr den Ticker
:p.Dieser Dialog schreibt fÅr alle markierten Areas die
Area-Definitionen Ihres TIC-Prozessors als Include-Datei, fÅr JunkTick,
NEF 2.14, TTick oder als FileArea-Zeilen fÅr
:link reftype=hd res=5702.fidoconfig (husky):elink.. Anders als bei
den Mailbox-Dateien erscheinen hier auch die internen Areas (Kurzname mit
*), denn der Ticker muss sie ja empfangen.
:p.:hp2.Ticker Setup:ehp2.
:dl tsize=24 break=all.
:dt.CFG Include File
:dd.Name der Datei, die geschrieben wird (Vorgabe C&colon.\JunkTick.QEL),
fÅr alle vier Formate.
:dt.Default Links
:dd.Die Systeme, mit denen jede Area verbunden wird, in der Regel Ihr
Uplink, etwa 2&colon.2426/310. Mehrere Adressen trennen Sie durch
Leerzeichen.
:dt.Area-Parameter
:dd.Weitere Angaben, die der Ticker je Area erwartet; sie werden
unverÑndert Åbernommen. Nur bei NEF 2.14, TTick und fidoconfig benutzt,
bei JunkTick gesperrt.
:dt.Area-Basisverzeichnis
:dd.Das Verzeichnis, unter dem die Area-Verzeichnisse liegen.
:edl.
:p.:hp2.Format:ehp2.
:p.WÑhlen Sie das Format Ihres Tickers. Beim ôffnen ist immer JunkTick
gewÑhlt. Beispiele fÅr die Area QEL.OS2.UTIL mit dem Link 2&colon.2426/310
und leeren Area-Parametern&colon.
:p.:hp1.JunkTick:ehp1. (die Leerzeichen der Beschreibung werden zu _, das
GruppenkÅrzel aus dem Katalog folgt auf -$)&colon.
:xmp.
Group QEL
Area       QEL.OS2.UTIL D&colon.\Files\QEL\OS2\UTIL\ OS/2_Utilities_fÅr_die_Kommandozeile -$U -C 2&colon.2426/310
:exmp.
:p.:hp1.NEF 2.14:ehp1.&colon.
:xmp.
; File created by VUZEduv
FileArea QEL.OS2.UTIL  D&colon.\Files\QEL\OS2\UTIL  2&colon.2426/310
:exmp.
:p.:hp1.TTick:ehp1.&colon.
:xmp.
; File created by VUZEduv
Group QEL
Area  QEL.OS2.UTIL  D&colon.\Files\QEL\OS2\UTIL\ -$U  OS/2 Utilities fÅr die Kommandozeile
Links 2&colon.2426/310
Endgroup
:exmp.
:p.:hp1.fidoconfig (husky):ehp1. (Alt+F; siehe
:link reftype=hd res=5702.FileArea-Zeilen fÅr fidoconfig:elink.)&colon.
:xmp.
# File created by QEL Info
FileArea QEL.OS2.UTIL  D&colon.\Files\QEL\OS2\UTIL -d "OS/2 Utilities fÅr die Kommandozeile" 2&colon.2426/310
:exmp.
:p.:hp2.OK:ehp2. speichert die Eingaben, legt fehlende Area-Verzeichnisse
mit FILES.BBS an und schreibt die Datei. Binden Sie sie mit der
Include-Anweisung Ihres Tickers in dessen Konfiguration ein.
:hp2.Abbruch:ehp2. oder Esc schlie·en den Dialog, ohne etwas zu speichern.
.* ------------------------------------------------------------------
:h2 res=5702 id=fidoconfig.FileArea-Zeilen fÅr fidoconfig (husky)
:i1 id=fidoconfigi.fidoconfig
:i1 id=husky.husky
:i2 refid=ticker.fidoconfig (husky)
:i2 refid=heute.fidoconfig (husky)
:p.Das vierte Format des :link reftype=hd res=5701.Ticker-Dialogs:elink.,
:hp2.fidoconfig (husky):ehp2., schreibt FileArea-Zeilen fÅr fidoconfig, die
gemeinsame Konfiguration der husky-Programme; ihr Ticker htick ist unter
Linux und BSD verbreitet. Die Datei ist die unter :hp2.CFG Include
File:ehp2. (JunkTickCfg) genannte, mit LF-Zeilenenden. Wie bei den anderen
Tickern erhalten auch die internen Areas (Kurzname mit *) eine Zeile, und
fehlende Area-Verzeichnisse bekommen ihre FILES.BBS.
:p.Je Area eine Zeile&colon. FileArea, der Tag, das Verzeichnis der Area, die
Beschreibung als -d in AnfÅhrungszeichen (bei leerer Beschreibung entfÑllt
sie), dann die Area-Parameter und die Default Links&colon.
:xmp.
# File created by QEL Info
FileArea QEL.OS2.UTIL  /srv/fido/files/QEL/OS2/UTIL -d "OS/2 Utilities fÅr die Kommandozeile" -sendorig 2&colon.2426/310
:exmp.
:p.Beginnt das Area-Basisverzeichnis mit /, ist es ein Verzeichnis dieses
Rechners; dann stehen die Verzeichnisse mit / in der Datei, genau so, wie
QEL Info sie angelegt hat. Sonst bleiben sie in der Form mit \.
:p.fidoconfig setzt vor dem Lesen einer Zeile Variablen ([name]) und die
Ausgabe von Befehlen (zwischen `) ein und nimmt # nach einem Leerzeichen als
Kommentar. QEL Info schreibt diese Zeichen deshalb so, wie fidoconfig sie
zurÅckgibt&colon. [ als [[], ` als [`] und ein solches # als [#]. Kein
Ausweg besteht fÅr ein Verzeichnis mit Leerzeichen und fÅr eine
Beschreibung, in der ein Wort vor dem letzten mit einem AnfÅhrungszeichen
endet; solche Areas lÑsst QEL Info aus (ohne Verzeichnis) und nennt sie nach
dem Schreiben mit dem Grund. Mehrere Leerzeichen hintereinander liest
fidoconfig als eines.
:p.Binden Sie die Datei in die fidoconfig-Konfiguration ein, etwa mit
:xmp.
include /srv/fido/etc/qelareas
:exmp.
:p.und prÅfen Sie die Konfiguration danach mit tparser.
.* ------------------------------------------------------------------
:h2 res=5961 id=filebone.FILEBONE.NA-Liste erzeugen
:i1 id=fileboneI.FILEBONE.NA
:i2 refid=heute.FILEBONE.NA-Liste
:i2 refid=areas.FILEBONE.NA-Liste
:p.Viele BBS-Programme legen ihre File-Areas in einem Zug aus einer Liste
im Format der FILEBONE.NA an, in dem auch die Netze ihre File-Echos
verteilen (Mystic mit mutil und Import_FILEBONE.NA, ENiGMA mit
oputil fb import-areas, Synchronet Åber SCFG). Dieser Dialog, erreichbar
Åber :hp2.Areaverwaltung:ehp2. und :hp2.FILEBONE.NA-Liste:ehp2., schreibt
eine solche Liste der markierten Areas.
:dl tsize=24 break=all.
:dt.Listen-File
:dd.Name der Datei, die geschrieben wird (Vorgabe
C&colon.\FILEBONE.NA); er wird als FileboneList in VuzEduv.CFG gespeichert
und darf Leerzeichen enthalten.
:edl.
:p.Die Liste beginnt und endet mit einer Kommentarzeile; dazwischen steht je
Area eine Zeile mit dem Tag in einer Spalte von 16 Zeichen (ein lÑngerer Tag
schiebt den Rest nach rechts), der Stufe 0, dem Zeichen ! und der
Beschreibung&colon.
:xmp.
; Orvantis (QEL Net) file echoes, listed by QEL Info 1.0 on Thu Mar  5 07&colon.08&colon.09 2026
Area QEL.OS2.UTIL     0 ! OS/2 Utilities fÅr die Kommandozeile
; End of list&colon. 1 file echo
:exmp.
:p.Die Zeilen enden mit CR LF, wie in den Listen der Netze. Wie in den
Mailbox-Dateien fehlen die internen Areas (Kurzname mit *). Eine Area ohne
Beschreibung kann die Liste nicht aufnehmen, denn die lesenden Programme
nehmen den Rest der Zeile als Beschreibung; sie wird nach dem Schreiben
genannt. Die Liste nennt keine Verzeichnisse, deshalb legt dieser Dialog
auch keine an; das BBS-Programm legt seine eigenen an.
:p.:hp2.OK:ehp2. speichert den Namen und schreibt die Liste;
:hp2.Abbruch:ehp2. oder Esc schlie·en den Dialog, ohne etwas zu speichern.
.* ------------------------------------------------------------------
:h2 res=5971 id=bestellen.Areas beim Uplink bestellen
:i1 id=bestelleni.Areas bestellen
:i2 refid=uplink.Areas beim Uplink bestellen
:i2 refid=areas.Areas beim Uplink bestellen
:i1 id=filefix.FileFix
:p.Ihr Uplink schickt Ihnen die Dateien nur fÅr die Areas, die Sie bei
ihm bestellt haben. Bestellt wird mit einer Netmail an seinen
File-Robot (FileFix)&colon. das Passwort als Betreff, im Text je Area eine
Zeile :hp2.+TAG:ehp2. (bestellen) oder :hp2.-TAG:ehp2. (abbestellen).
Dieser Dialog, erreichbar Åber :hp2.Areaverwaltung:ehp2. und :hp2.Areas
beim Uplink bestellen:ehp2., schreibt diese Netmail fÅr die
:link reftype=hd res=5201.markierten Areas:elink. und stellt sie in den
Outbound Ihres Mailers (siehe :link reftype=hd res=5951.Mailer:elink.).
Der MenÅpunkt ist gesperrt, solange keine Area markiert und keine bestellt
ist.
:dl tsize=24 break=all.
:dt.Eigene Adresse
:dd.Ihre FidoNet-Adresse, etwa 2&colon.2448/12 oder fÅr einen Point
2&colon.2448/12.3 (OwnAddress). Leer gelassen gilt die Adresse, mit der
die Zeile :hp2.To:ehp2. der Dummy TICs (TicTo) beginnt; steht dort
dieselbe Adresse, bleibt OwnAddress ungesetzt.
:dt.Uplink
:dd.Die Adresse Ihres Uplinks (Uplink).
:dt.Robot
:dd.Der Name, an den die Netmail geht (FilefixRobot, Vorgabe FileFix).
Die meisten Ticker verstehen FileFix und AllFix.
:dt.FileFix-Passwort
:dd.Ihr Passwort beim Robot; es wird der Betreff der Netmail
(FilefixPassword). Das Feld zeigt es nicht an.
:dt.Paket-Passwort
:dd.Das Passwort im Kopf des Pakets, wenn Ihr Uplink eines verlangt,
hîchstens 8 Zeichen (PacketPassword); sonst leer lassen.
:dt.Versand
:dd.:hp2.Normal:ehp2. (Vorgabe) gibt die Netmail bei der nÑchsten
Verbindung mit dem Uplink mit, ohne Extra-Anruf; wartet dort schon
Netmail Ihres Tossers, kommt die Bestellung in dasselbe Paket.
:hp2.Crash:ehp2. lÑsst den Mailer den Uplink sofort anrufen
(FilefixCrash).
:dt.Ganzen Stand senden
:dd.Schickt statt der énderungen den ganzen Stand.
:edl.
:p.Die Liste zeigt die Zeilen, die der Robot bekommt. Die erste
Bestellung sagt ihm den ganzen Stand&colon. :hp2.+TAG:ehp2. fÅr jede
markierte Area des Katalogs, :hp2.-TAG:ehp2. fÅr jede andere. Danach
sagt jede Bestellung nur, was sich seit der letzten geÑndert hat&colon.
neu markierte Areas, nicht mehr markierte und bestellte Areas, die der
Katalog nicht mehr kennt. Jede Area steht mit ihrem vollen Namen da,
nie als Muster&colon. Areas anderer Netze, die Sie beim selben Uplink
beziehen, bleiben unberÅhrt. Eine Area, deren Name * oder ? enthÑlt,
lÑsst QEL Info aus, denn der Robot lÑse sie als Muster.
:p.:hp2.OK:ehp2. speichert die Eingaben und stellt die Netmail als Paket
in den Outbound&colon. fÅr einen Node 09900064.out (2&colon.2448/100),
fÅr einen Point im Verzeichnis .pnt seines Nodes; bei Crash mit der
Endung .cut. Wartet dort schon ein solches Paket, wird die Netmail
angehÑngt und alles Vorhandene bleibt, wie es war. Eine Meldung nennt das
Paket. Erst dann merkt sich QEL Info in VuzEduv.CFG, was bestellt ist
(je Area eine Zeile AreaOrdered), und schreibt die Datei sofort. HÑlt der
Mailer gerade das Busy-Flag, ist der Platz voll oder endet ein wartendes
Paket nicht, wie es soll, bleiben Paket und Liste unverÑndert und eine
Meldung sagt, warum. :hp2.Abbruch:ehp2. oder Esc schlie·en den Dialog,
ohne etwas zu Ñndern.
:p.Ohne Fenster tut :hp2.qelinfo order-areas:ehp2. dasselbe mit den
Einstellungen aus VuzEduv.CFG; mit :hp2.--all:ehp2. geht der ganze Stand.
:note.VuzEduv.CFG enthÑlt die Passwîrter im Klartext und ist nur fÅr Sie
lesbar; das Paket ebenso.
.* ------------------------------------------------------------------
:h2 res=5981 id=katalogneu.Katalog-énderungen
:i1 id=katalogi.Katalog-énderungen
:i2 refid=areas.Katalog-énderungen
:p.Das QEL Net schickt seinen Area-Katalog QelAreas.DAT neu, sobald Areas
hinzukommen, entfallen oder umbenannt werden. QEL Info merkt sich den
Katalog, den Sie zuletzt bestÑtigt haben (QelAreas.ACK neben
VuzEduv.CFG), und vergleicht den jetzigen mit ihm. Hat sich etwas
geÑndert, sagt es ein Hinweis beim Start; dieser Dialog, erreichbar Åber
:hp2.Areaverwaltung:ehp2. und :hp2.Katalog-énderungen:ehp2., zeigt die
Liste. Den allerersten Katalog bestÑtigt QEL Info selbst. Kann es den
zuletzt bestÑtigten Katalog QelAreas.ACK nicht lesen, sagt das ebenso ein
Hinweis beim Start; OK in diesem Dialog bestÑtigt dann den jetzigen.
:dl tsize=24 break=all.
:dt.Oben
:dd.Der Stand des Katalogs (seine Zeile :hp2.; Stand&colon.:ehp2.), der
des zuletzt bestÑtigten und wie viele Areas neu, entfallen und geÑndert
sind.
:dt.Neue Areas
:dd.Die Areas, die seit der letzten BestÑtigung hinzugekommen sind.
Markieren Sie hier (Leertaste oder Klick) die, die Sie beziehen wollen;
markiert ist schon, was Sie verkettet haben. Im Dialog
:link reftype=hd res=5201.Areas markieren:elink. steht vor ihrer
Beschreibung :hp2.[neu]:ehp2., bis Sie die énderungen bestÑtigen.
:dt.Entfallen und geÑndert
:dd.Die Areas, die der Katalog nicht mehr kennt, mit dem Vermerk
:hp2.markiert:ehp2., wenn Sie sie verkettet haben, und
:hp2.beim Uplink bestellt:ehp2., wenn der Uplink sie Ihnen noch schickt
(nach OK bestellt :link reftype=hd res=5971.Areas beim Uplink
bestellen:elink. sie ab). Danach die Areas, deren Tag-Schreibung, Gruppe,
Kurzname oder Beschreibung sich geÑndert hat&colon. das Ñndert Ihre
Ausgaben (Maximus-Namen, Ticker-Gruppen); schreiben Sie sie neu.
:edl.
:p.:hp2.OK:ehp2. Åbernimmt die Markierungen der neuen Areas, nimmt den
entfallenen ihre Markierung und bestÑtigt den Katalog&colon. die énderungen
erscheinen dann nicht mehr.
:hp2.Abbruch:ehp2. oder Esc schlie·en den Dialog, ohne etwas zu
Åbernehmen&colon. die énderungen zeigt QEL Info beim nÑchsten Start wieder.
Ein Katalog, der zwischendurch hin und her wechselt, verliert dabei
nichts&colon. verglichen wird immer mit dem bestÑtigten.
:p.Ohne Fenster zeigt :hp2.qelinfo changes:ehp2. dieselben énderungen, und
:hp2.qelinfo update:ehp2. Åbernimmt einen neuen Katalog in einem Schritt
(neue Areas nach AutoLink markieren, Ausgaben neu schreiben, beim Uplink
bestellen, bestÑtigen), etwa als ExecOnFile des husky-Tickers.
.* ------------------------------------------------------------------
:h2 res=5801 id=dummytic.Dummy TICs erzeugen
:i1 id=dummy.Dummy TICs
:i2 refid=tic.Dummy TICs
:p.Manche Ticker legen eine Area erst an, wenn die erste Datei fÅr sie
eintrifft. Damit Sie nicht darauf warten mÅssen, erzeugt dieser Dialog fÅr
jede markierte Area eine kleine Dummy-Datei und eine TIC-Datei, die diese
Datei in der Area ankÅndigt, so als kÑme sie aus dem Netz.
:dl tsize=26 break=all.
:dt.Directory fÅr TICs &amp. Files
:dd.Hierhin werden die Dateien geschrieben (Vorgabe C&colon.\Dummy). Das
Verzeichnis wird bei Bedarf angelegt.
:dt.Origin Node fÅr die TICs
:dd.Die Adresse, die die TIC-Dateien als Origin, From und Seenby nennen,
normalerweise die Ihres Uplinks.
:dt.TIC Passwort
:dd.Das Passwort in den TIC-Dateien; es muss zu dem passen, das Ihr Ticker
fÅr diesen Absender erwartet. Die Eingabe wird nicht angezeigt, aber wie
die anderen Angaben in VuzEduv.CFG gespeichert.
:dt.VollstÑndig nach FSC-0087
:dd.Ohne Haken bestehen die TIC-Dateien aus den acht Zeilen des ersten
Beispiels unten. Viele Ticker nehmen sie nur mit Warnungen an, manche
weisen sie ab, weil Angaben fehlen, die der FidoNet-Standard FSC-0087
verlangt. Mit Haken schreibt QEL Info vollstÑndige TIC-Dateien&colon. Sie
nennen zusÑtzlich die Grî·e (Size) und die CRC-32-PrÅfsumme (Crc) der
Dummy-Datei, Ihre eigene Adresse (To), das Programm, das sie erzeugt hat
(Created), und eine Path-Zeile mit der Origin-Adresse und der Zeit (UTC).
Die Einstellung steht in VuzEduv.CFG als TicComplete.
:dt.Eigene Adresse (To)
:dd.Ihre eigene FidoNet-Adresse, an die die TIC-Dateien gerichtet sind.
Sie wird nur fÅr vollstÑndige TICs gebraucht und als TicTo in
VuzEduv.CFG gespeichert.
:edl.
:p.Origin Node und, bei vollstÑndigen TICs, die eigene Adresse mÅssen mit
einer FidoNet-Adresse beginnen&colon. Zone&colon.Netz/Node, wahlweise
mit .Point und @Domain, etwa 2&colon.2426/310 oder
2&colon.2426/310.1@fidonet. Fehlt sie, weist OK darauf hin und setzt den
Cursor in das Feld; gespeichert und geschrieben wird dann nichts.
:p.Die Dateien werden nach der Position der Area im Katalog nummeriert
(die erste Area hat die Nummer 0). FÅr QEL.OS2.UTIL an Position 8
entstehen DUMMY.8 und 00000008.TIC&colon.
:xmp.
File DUMMY.8
Desc DUMMY.8
Area QEL.OS2.UTIL
AreaDesc OS/2 Utilities fÅr die Kommandozeile
Origin 2&colon.2426/310
From 2&colon.2426/310
Seenby 2&colon.2426/310
Pw GEHEIM
:exmp.
:p.Eine vollstÑndige TIC-Datei fÅr dieselbe Area, mit der eigenen Adresse
2&colon.2426/310.1&colon.
:xmp.
Area QEL.OS2.UTIL
AreaDesc OS/2 Utilities fÅr die Kommandozeile
File DUMMY.8
Crc 95A71734
Desc DUMMY.8
Size 70
Origin 2&colon.2426/310
From 2&colon.2426/310
To 2&colon.2426/310.1
Created by QEL Info 0.91
Path 2&colon.2426/310 69A92BD9 Thu Mar  5 07&colon.08&colon.09 2026 UTC
Seenby 2&colon.2426/310
Pw GEHEIM
:exmp.
:p.Kopieren Sie die Dateien in das Eingangsverzeichnis Ihres Tickers und
lassen Sie ihn laufen. Anschlie·end kînnen Sie die Dummy-Dateien aus den
Areas lîschen. Dieser Dialog legt selbst keine Area-Verzeichnisse und
keine FILES.BBS an; vorhandene Dateien gleichen Namens werden ersetzt.
.* ------------------------------------------------------------------
:h2 res=5021 id=filesbbs.Area-Verzeichnisse und FILES.BBS
:i1 id=filesbbsi.FILES.BBS
:i1 id=verz.Area-Verzeichnisse
:p.Das Verzeichnis einer Area ergibt sich aus dem Area-Basisverzeichnis
und dem Area-Tag&colon. Jeder Punkt im Tag wird zu einer
Verzeichnisebene. Mit dem Basisverzeichnis D&colon.\Files liegt die Area
QEL.OS2.UTIL also in D&colon.\Files\QEL\OS2\UTIL.
:p.Die Generatoren fÅr Maximus/2, Maximus 3, AdeptXBBS und den Ticker
(auch im Format fidoconfig) prÅfen fÅr jede geschriebene Area, ob in ihrem Verzeichnis schon eine FILES.BBS
steht. Fehlt sie, legen sie das Verzeichnis mit allen fehlenden Ebenen an
und schreiben eine FILES.BBS mit diesem Kopf&colon.
:xmp.
- ÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕÕ
- ≤±∞ Orvantis                                          No uploads allowed! ∞±≤
- ≤±∞                                                                       ∞±≤
- ≤±∞ Current Area&colon. QEL.OS2.UTIL                                            ∞±≤
- ≤±∞ Current Desc&colon. OS/2 Utilities fÅr die Kommandozeile                    ∞±≤
- ƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒƒ
:exmp.
:p.Eine vorhandene FILES.BBS wird nie verÑndert. Kann ein Verzeichnis
oder eine FILES.BBS nicht angelegt werden, schreibt QEL Info die Åbrigen
Areas weiter und nennt nach dem Schreiben, was fehlt.
.* ------------------------------------------------------------------
:h1 res=5301 id=formular.Das Antragsformular
:i1 id=formulari.Antragsformular
:i2 refid=antragi.Antragsformular
:i1 id=pwd.Passwîrter
:p.Im Dialog :hp2.Antrag:ehp2. geben Sie alles ein, was der QEL-Verwalter
fÅr Ihre Aufnahme braucht. Die Angaben verteilen sich auf vier Seiten,
die Sie Åber die Reiter am rechten Rand erreichen, mit der Tastatur
auch mit Alt+Bild ab und Alt+Bild auf (oder Strg+Bild ab und Strg+Bild
auf). In der folgenden
öbersicht sind Pflichtfelder mit
:hp2.(Pflicht):ehp2. gekennzeichnet.
:p.:hp2.Seite Allgemein:ehp2.
:dl tsize=20 break=all.
:dt.Nachname, Vorname
:dd.Ihr Name als Sysop (Pflicht).
:dt.PLZ/Stadt
:dd.Postleitzahl (hîchstens 5 Zeichen) und Ort (Pflicht).
:dt.Tel. (Voice)
:dd.Ihre Telefonnummer fÅr RÅckfragen&colon. Landesvorwahl (Vorgabe
++49), Ortsvorwahl und Rufnummer (Pflicht).
:edl.
:p.:hp2.Seite Lines:ehp2.
:dl tsize=20 break=all.
:dt.Fido-AKA
:dd.Die FidoNet-Adresse Ihrer Datenleitung&colon. Zone, Netz, Node (Pflicht)
und Point (freiwillig; fÅr Nodes 0).
:dt.Tel. (Data)
:dd.Die Telefonnummer dieser Leitung (Pflicht).
:dt.ISDN vorhanden
:dd.Kreuzen Sie das Feld an, wenn Ihr System auch Åber ISDN erreichbar
ist. Nur dann sind die ISDN-Felder darunter zugÑnglich und Pflicht&colon.
die ISDN-AKA (Zone, Netz, Node; Point freiwillig) und die zweite Zeile
Tel. (Data) mit der ISDN-Rufnummer.
:edl.
:p.:hp2.Seite QEL:ehp2.
:dl tsize=20 break=all.
:dt.Stadt/Land-Kennz.
:dd.Ihr KÅrzel im Teilnehmer-Segment, hîchstens 4 Zeichen, zum Beispiel
HH oder KA (Pflicht).
:dt.Uplink
:dd.Das System, von dem Sie die QEL-Areas beziehen mîchten, meist der Hub
Ihrer Region, zum Beispiel 2&colon.2426/310 (Pflicht). Der Verwalter kann
Ihnen einen anderen Uplink zuweisen.
:dt.Session Passwort
:dd.Das Passwort fÅr die Mailer-Verbindung mit Ihrem Uplink, hîchstens 9
Zeichen (Pflicht).
:dt.Aktions-Passwort
:dd.Das Passwort fÅr Ihre Netmail-AuftrÑge an den FileFix des Uplinks,
hîchstens 9 Zeichen (Pflicht).
:edl.
:p.Die Passwîrter werden bei der Eingabe nicht angezeigt. Im Antrag
stehen sie jedoch im Klartext; schicken Sie ihn deshalb nur direkt per
Crash an den Verwalter.
:p.:hp2.Seite Server:ehp2.
:dl tsize=20 break=all.
:dt.Server-Status gewÅnscht
:dd.Kreuzen Sie das Feld an, wenn Sie selbst Dateien in das Netz
einspeisen mîchten (siehe
:link reftype=hd res=5015.Teilnehmer:elink.).
:dt.Hatch-Quellen
:dd.Nur bei gewÅnschtem Server-Status zugÑnglich und dann Pflicht&colon.
Beschreiben Sie in einigen Zeilen, woher Ihre Dateien stammen und fÅr
welche Areas (hîchstens 199 Zeichen).
:edl.
:p.:hp2.Die Knîpfe:ehp2.
:dl tsize=20 break=all.
:dt.OK
:dd.PrÅft die Seiten der Reihe nach. Fehlt auf einer Seite eine
Pflichtangabe, meldet ein Hinweis :hp1.UnvollstÑndige Angaben:ehp1., und
das Formular schlÑgt diese Seite auf. Sind alle Seiten vollstÑndig,
schreibt QEL Info den Antrag in das aktuelle Verzeichnis und nennt im
Hinweis :hp1.Antragsformular erzeugt:ehp1. den Dateinamen. Das Schlie·en
des Fensters Åber die Titelleiste wirkt wie OK.
:dt.Abbruch
:dd.Schlie·t das Formular ohne Antrag (ebenso Esc). Eingaben seit der
letzten PrÅfung gehen dabei verloren.
:dt.Hilfe
:dd.Zeigt dieses Panel.
:dt.Antrag per Crash an den QEL-Verwalter schicken
:dd.Erscheint neben den Knîpfen nur, wenn unter
:link reftype=hd res=5951.Mailer:elink. ein Outbound eingestellt ist, und
ist beim ôffnen angekreuzt (TastenkÅrzel C). Mit Kreuz trÑgt QEL Info den
geschriebenen Antrag im Outbound Ihres Mailers als Crash-Sendung an
2&colon.2448/100 ein, und der Hinweis :hp1.Antragsformular
erzeugt:ehp1. sagt das. Ohne Kreuz bittet der Hinweis Sie wie bisher, den
Antrag selbst zu schicken. Gelingt die Eintragung nicht, etwa weil der
Mailer gerade mit dem Verwalter verbunden ist, nennt eine Meldung den
Grund; der Antrag ist dann trotzdem geschrieben.
:edl.
:p.Die Angaben bleiben erhalten, solange QEL Info lÑuft, und erscheinen
beim nÑchsten ôffnen wieder; gespeichert werden sie nicht.
:p.:hp2.Die Antragsdatei:ehp2.
:p.Der Name setzt sich aus Netz- und Node-Nummer der Fido-AKA zusammen,
je vierstellig mit fÅhrenden Nullen&colon. 2&colon.2448/12 ergibt
24480012.QEL. Ein Antrag mit derselben Adresse ersetzt die alte Datei.
Der Anfang der Datei&colon.
:xmp.
************************************************************************
**                                                                    **
**  Antrag zwecks Anschluss an das QEL Net    OS/2 File Distribution  **
**                                                                    **
**--------------------------------------------------------------------**


==> Dieses File bitte per Crash an 'QEL-Verwalter', 2&colon.2448/100 schicken!


=== Allgemeine Angaben ===

Nachname......&colon. Muster
Vorname.......&colon. Erika
:exmp.
:p.Es folgen Ort, KÅrzel, Telefonnummern, die Adressen, die Passwîrter,
der Uplink und bei gewÅnschtem Server-Status die Hatch-Quellen. Wie Sie
den Antrag einreichen, steht unter
:link reftype=hd res=5017.Der QEL-Antrag:elink..
.* ------------------------------------------------------------------
:h1 res=5951 id=mailer.Mailer fÅr den Antrag
:i1 id=maileri.Mailer
:i1 id=outbound.Outbound des Mailers
:i2 refid=antragi.Antrag per Mailer schicken
:p.QEL Info kann den fertigen Antrag selbst in den Outbound Ihres Mailers
stellen, so dass Sie ihn nicht mehr von Hand als File-Attach anhÑngen
mÅssen. Nennen Sie dazu in diesem Dialog (MenÅ :hp2.Dienste:ehp2., Punkt
:hp2.Mailer:ehp2.) das Outbound-Verzeichnis Ihres Mailers.
:dl tsize=24 break=all.
:dt.Outbound-Verzeichnis
:dd.Das Verzeichnis im BinkleyTerm-Stil (BSO), aus dem Ihr Mailer sendet,
und zwar das fÅr Zone 2, die Zone des QEL-Verwalters. Bei binkd ist es
das Verzeichnis aus der Zeile :hp1.domain:ehp1., wenn dort 2 als
Vorgabezone steht (unter Debian /var/spool/ftn/outb); sonst das
gleichnamige Verzeichnis mit der Endung .002 daneben. Ein Pfad dieses
Rechners (/var/spool/ftn/outb) geht ebenso wie ein OS/2-Pfad
(D&colon.\BINKLEY\OUTBOUND). Leer lassen, wenn Sie den Antrag selbst
verschicken.
:edl.
:p.Ist ein Outbound eingestellt, zeigt das
:link reftype=hd res=5301.Antragsformular:elink. neben seinen Knîpfen das
Feld :hp2.Antrag per Crash an den QEL-Verwalter schicken:ehp2.. Nach OK
schreibt QEL Info den Antrag wie immer in das aktuelle Verzeichnis und
trÑgt ihn dann mit seinem vollen Pfad in die Crash-Liste fÅr
2&colon.2448/100 ein, die Datei 09900064.clo im Outbound. Der Mailer
schickt ihn bei der nÑchsten Verbindung mit dem Verwalter; der Antrag
selbst bleibt liegen. Was schon in der Liste steht, bleibt unverÑndert,
und ein Antrag, der schon eingetragen ist, wird kein zweites Mal
eingetragen.
:p.Solange QEL Info die Liste Ñndert, setzt es das Busy-Flag
09900064.bsy, wie es auch der Mailer wÑhrend einer Verbindung tut. HÑlt
der Mailer das Flag gerade, versucht es QEL Info einige Sekunden lang
erneut und meldet dann, dass der Mailer beschÑftigt ist. Schreiben Sie
den Antrag dann einfach noch einmal. Ein Flag, das ein abgestÅrzter
Mailer hinterlassen hat, lîschen Sie von Hand.
:note.Der Antrag ist nur fÅr Sie selbst lesbar, denn er enthÑlt Ihre
Passwîrter. Der Mailer muss ihn aber lesen kînnen&colon. Lassen Sie ihn
unter demselben Benutzer laufen wie QEL Info. Der binkd-Dienst von Debian
lÑuft als Benutzer ftn und sieht keine Heimatverzeichnisse; starten Sie
QEL Info dann als ftn in einem Verzeichnis unter /var/spool/ftn oder
binkd unter Ihrem eigenen Benutzer.
:p.:hp2.OK:ehp2. Åbernimmt die Eingabe; beim Beenden wird sie in
:link reftype=hd res=5032.VuzEduv.CFG:elink. gespeichert (SchlÅsselwort
Outbound). :hp2.Abbruch:ehp2. oder Esc schlie·en den Dialog, ohne etwas
zu Ñndern.
.* ------------------------------------------------------------------
:h1 res=5401 id=hinweisdlg.Hinweise
:i1 id=hinweis.Hinweisfenster
:i1 id=fehler.Fehlermeldungen
:p.In diesem kleinen Fenster teilt Ihnen QEL Info etwas mit, das keine
Entscheidung verlangt. Schlie·en Sie es mit OK.
:dl tsize=24 break=all.
:dt.:hp2.Konfigurationsfile:ehp2.
:dd.Beim Start&colon. VuzEduv.CFG wurde nicht gefunden oder enthielt
Fehler. Beim ersten Start ist das normal; QEL Info arbeitet dann mit den
Vorgaben und legt die Datei beim Beenden an. Bei Fehlern nennt der Hinweis
ihre Anzahl und die Zeile des ersten; die Einzelheiten stehen in
:link reftype=hd res=5033.QelAreas.LOG:elink..
:dt.:hp2.Area-Definitionsfile:ehp2.
:dd.Beim Start&colon. QelAreas.DAT wurde nicht gefunden oder enthielt
Fehler. Der Hinweis schlie·t immer mit dem Satz, die Area-Verwaltung
stehe nicht zur VerfÅgung. Das trifft zu, wenn die Datei fehlt&colon. Holen
Sie dann den Katalog per File-Request (Magic QELAREAS) und starten Sie
QEL Info neu. Bei einzelnen fehlerhaften Zeilen werden nur diese Zeilen
Åbergangen; die Åbrigen Areas kînnen Sie wie gewohnt markieren.
:dt.:hp2.Antragsformular erzeugt:ehp2.
:dd.Der Antrag wurde geschrieben. Der Hinweis nennt den Dateinamen und die
Adresse des QEL-Verwalters, an die Sie ihn per Crash schicken. Hat QEL
Info ihn schon im Outbound Ihres Mailers eingetragen (siehe
:link reftype=hd res=5951.Mailer:elink.), sagt der Hinweis das, und Sie
mÅssen nichts weiter tun.
:dt.:hp2.UnvollstÑndige Angaben:ehp2.
:dd.Im Antragsformular fehlt eine Pflichtangabe. Nach OK zeigt das
Formular die betroffene Seite; siehe
:link reftype=hd res=5301.Antragsformular:elink..
:dt.:hp2.Katalog-énderungen:ehp2.
:dd.Beim Start&colon. Der Area-Katalog QelAreas.DAT hat sich seit der
letzten BestÑtigung geÑndert; der Hinweis nennt, wie viele Areas neu,
entfallen und geÑndert sind. Oder der zuletzt bestÑtigte Katalog
QelAreas.ACK kann nicht gelesen werden. In beiden FÑllen zeigt
:link reftype=hd res=5981.Katalog-énderungen:elink. den Stand, und OK
bestÑtigt dort den jetzigen Katalog.
:edl.
.* ------------------------------------------------------------------
:h1 res=5501 id=produktinfo.Produktinformation
:i1 id=produkt.Produktinformation
:i1 id=version.Version
:p.Das Fenster :hp2.Product information:ehp2. zeigt Namen und Version
des Programms, QEL Info for OS/2 2.x, Version @PROJECT_VERSION@, und seine
Entstehung. Der Knopf
:hp2.Made for YOU!:ehp2. oder die Esc-Taste schlie·en es wieder.
:p.QEL Info wird mit dem Netz weiterentwickelt. Die jeweils neueste
Version erhalten Sie in der Area QEL.INFO oder per File-Request unter
dem Magic QELINFO (siehe :link reftype=hd res=5016.Magics:elink.).
Fragen und Fehlerberichte gehîren in das Mail-Echo QEL_TECH.
.* ------------------------------------------------------------------
.* Dateien von QEL Info
.* ------------------------------------------------------------------
:h1 res=5031 id=katalogformat.Der Area-Katalog QelAreas.DAT
:i1 id=qelareasdat.QelAreas.DAT
:i2 refid=katalog.Dateiformat
:p.Der Katalog ist eine Textdatei; jede Zeile beschreibt eine Area mit
vier Feldern, getrennt durch Leerzeichen oder Tabulatoren&colon.
:dl tsize=16 break=all.
:dt.Tag
:dd.Der Area-Tag, zum Beispiel QEL.OS2.UTIL. Jeder Punkt wird zu einer
Verzeichnisebene.
:dt.Gruppe
:dd.Das GruppenkÅrzel fÅr den Ticker, in JunkTick und TTick hinter -$.
:dt.Kurzname
:dd.Der Name der Area in Maximus/2, wenn dort sinnvolle Namen gewÑhlt
sind. Beginnt er mit *, erscheint die Area nicht in den Dateien fÅr
Maximus/2 und AdeptXBBS (interne Areas), wohl aber beim Ticker.
:dt.Beschreibung
:dd.Der Rest der Zeile, auch mit Leerzeichen.
:edl.
:p.Leere Zeilen und Zeilen, die mit einem Semikolon beginnen, sind
Kommentare. Ein Auszug&colon.
:xmp.
; QelAreas.DAT - Area-Katalog des QEL Net (Orvantis)
QEL.INFO              A  QelInfo     QEL Info, Area-Katalog und Infos zum QEL Net
QEL.ADMIN.SEGMENT     A  *Segment    Teilnehmer-Segment (nur Sysops)
QEL.OS2.UTIL          U  Os2Util     OS/2 Utilities fÅr die Kommandozeile
:exmp.
:p.Eine Zeile, der ein Feld fehlt, wird Åbergangen und im Protokoll
vermerkt. Es werden hîchstens 512 Areas gelesen. éndern Sie den Katalog
nicht selbst, sondern holen Sie die neueste Fassung vom Verwalter.
.* ------------------------------------------------------------------
:h1 res=5032 id=konfig.Die Einstellungen VuzEduv.CFG
:i1 id=vuzcfg.VuzEduv.CFG
:i1 id=konfigi.Konfiguration
:p.In VuzEduv.CFG stehen die Einstellungen der Dialoge, je Zeile ein
SchlÅsselwort und sein Wert. QEL Info liest die Datei beim Start und
schreibt sie beim Beenden vollstÑndig neu; eigene Kommentare und die
Reihenfolge einer von Hand bearbeiteten Datei gehen dabei verloren.
:dl tsize=24 break=all.
:dt.MaximusCtl, AdeptPath
:dd.Die Dateien fÅr Maximus/2 CBCS und AdeptXBBS. Von diesen beiden darf
nur AdeptPath Leerzeichen enthalten.
:dt.JunkTickCfg
:dd.Die Include-Datei fÅr den Ticker, in allen drei Formaten.
:dt.UploadPath, AreasPath
:dd.Das gemeinsame Upload-Verzeichnis und das Area-Basisverzeichnis.
:dt.UseAreaNames
:dd.Yes oder No&colon. sinnvolle Namen fÅr Maximus/2.
:dt.LevelVisible, LevelDownload, LevelUpload
:dd.Die Access-Level fÅr Maximus/2.
:dt.DefaultLinks, AreaParams
:dd.Links und weitere Parameter jeder Ticker-Area.
:dt.DummyPath, TicOrigin, TicPassword
:dd.Verzeichnis, Origin Node und Passwort der Dummy TICs.
:dt.AreaLink
:dd.Eine markierte Area; eine Zeile je Area.
:dt.Outbound
:dd.Das Outbound-Verzeichnis Ihres Mailers fÅr den Antrag (siehe
:link reftype=hd res=5951.Mailer:elink.); es darf Leerzeichen enthalten.
Die Zeile steht nach den AreaLink-Zeilen und nur, wenn ein Outbound
eingestellt ist.
:dt.MaximusVersion
:dd.2 oder 3&colon. das Format im Maximus-Dialog (Vorgabe 2).
:dt.FileboneList
:dd.Die FILEBONE.NA-Liste (Vorgabe C&colon.\FILEBONE.NA); darf Leerzeichen
enthalten.
:dt.OwnAddress, Uplink, FilefixRobot, FilefixPassword, PacketPassword, FilefixCrash
:dd.Die Einstellungen der Bestellung beim Uplink (siehe
:link reftype=hd res=5971.Areas bestellen:elink.).
:dt.AreaOrdered
:dd.Eine Area, die beim Uplink bestellt ist; eine Zeile je Area.
:edl.
:p.MaximusVersion, FileboneList und die Einstellungen der Bestellung stehen
nur in der Datei, wenn sie von ihrer Vorgabe abweichen, und dann nach den
AreaLink-Zeilen.
:p.Die Werte der Pfade (au·er AdeptPath, Outbound und FileboneList), der Level
und des Passworts
enden am ersten Leerzeichen. Ein Semikolon leitet einen Kommentar ein.
Start-Nummer und Abstand der Area-Nummern (AreaNoStart, AreaNoDiff)
werden zwar gelesen, aber nicht zurÅckgeschrieben.
:note.Die Datei enthÑlt das TIC-Passwort im Klartext. Geben Sie sie nicht
weiter.
.* ------------------------------------------------------------------
:h1 res=5033 id=protokoll.Das Protokoll QelAreas.LOG
:i1 id=log.QelAreas.LOG
:i2 refid=fehler.Protokoll
:p.Jedes Problem beim Lesen von VuzEduv.CFG und QelAreas.DAT schreibt
QEL Info als eine Zeile an das Ende von QelAreas.LOG, mit der Zeile der
Datei in geschweiften Klammern&colon.
:xmp.
WRN&colon. Missing token {line 14}
:exmp.
:p.Die Meldungen&colon.
:dl tsize=30 break=all.
:dt.Unknown keyword found
:dd.Unbekanntes SchlÅsselwort in VuzEduv.CFG; die Zeile wird Åbergangen.
:dt.Expected 'Yes' or 'No'
:dd.UseAreaNames braucht Yes oder No.
:dt.Expected '2' or '3'
:dd.MaximusVersion braucht 2 oder 3; der bisherige Wert bleibt.
:dt.Missing integer value
:dd.Eine Zahl fehlt oder ist ungÅltig; es gilt der Wert 1.
:dt.String value to large - only partial data used
:dd.Ein Wert ist zu lang und wurde gekÅrzt (wird nicht als Fehler gezÑhlt).
:dt.Missing area name
:dd.Eine AreaLink-Zeile ohne Area-Tag.
:dt.Too many areas linked
:dd.Mehr als 512 Areas im Katalog oder in den AreaLink-Zeilen.
:dt.Missing token
:dd.Einer Zeile im Katalog fehlt ein Feld; sie wird Åbergangen.
:edl.
:p.Das Protokoll wird nie geleert, die neuesten Meldungen stehen am Ende.
Lîschen Sie die Datei gelegentlich von Hand.
:euserdoc.
