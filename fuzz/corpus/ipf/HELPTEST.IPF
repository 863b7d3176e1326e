:userdoc.
.* A small library for the help manager tests.
:title.Testhilfe
:h1 res=5101 name=haupt.Hauptfenster
:i1 id=haupt.Hauptfenster
:p.Text des Hauptfensters.
:link reftype=hd res=5201.Zu den Areas:elink.
:link reftype=inform res=7.Melden:elink.
:h1 res=5201 name=areas.Areas markieren
:i1 id=areas.Areas
:i2 refid=haupt.Aus dem Hauptfenster
:p.Die Areas&colon.
:ddf res=1.
:p.Ende der Liste.
:h2 res=5601 id=maximus.Maximus
:i1.Maximus
:p.Maximus-Text.
:h1 name=idee.Die Idee
:p.Idee-Text &ue.ber alles.
:euserdoc.
