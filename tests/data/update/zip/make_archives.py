# Writes the ZIP archives of tests/core/update_test.cpp (python3 make_archives.py
# in this folder): the new catalogue packed with a folder and a README,
# archives without it, with it twice, and one cut short. The entries carry a
# fixed time, so that the archives' bytes do not change with each run.
import zipfile

NEW = (b"; QelAreas.DAT - Area-Katalog des QEL Net\r\n"
       b"; Stand: 11.12.1994\r\n"
       b"QEL.INFO       QEL  Info      Informationen zum Netz\r\n"
       b"QEL.UTIL       QEL  Util      Werkzeuge\r\n"
       b"QEL.OS2.TOOLS  OS2  OS2Tools  Werkzeuge f\x81r OS/2\r\n"
       b"QEL.DOS.GAMES  DOS  DosGames  Spiele\r\n")


def archive(name, members, method=zipfile.ZIP_STORED):
    with zipfile.ZipFile(name, "w", method) as z:
        for member, data in members:
            z.writestr(zipfile.ZipInfo(member, (1994, 12, 11, 12, 0, 0)), data, method)


archive("catalogue.zip", [("qel/qelareas.dat", NEW), ("README", b"x")], zipfile.ZIP_DEFLATED)
archive("other.zip", [("a/QelAreas.TXT", NEW)])
archive("two.zip", [("a/QelAreas.DAT", NEW), ("b/qelareas.dat", NEW)])
archive("cut.zip", [("a/QelAreas.DAT", NEW)])
with open("cut.zip", "r+b") as f:
    f.truncate(f.seek(0, 2) - 30)
