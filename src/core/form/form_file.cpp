#include "core/form/form_file.h"

#include <cstdint>
#include <cstdlib>

#include "core/host/host_files.h"
#include "core/text/str.h"

namespace {

int32_t readNumber(const char* text) {
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The multi-line field may hand over CR LF or CR line breaks; the file gets
// CR LF for each, like every other line.
std::string withLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

const std::string kStars = std::string(72, '*') + "\n";

}  // namespace

std::string formFileNameFor(const FormData& form) {
    return strPrintf("%04d%04d.QEL", static_cast<int>(readNumber(form.FidoNet)),
                     static_cast<int>(readNumber(form.FidoNode)));
}

FormWriteResult formWriteFile(const FormData& form) {
    const std::string fileName = formFileNameFor(form);

    // The form carries both passwords in clear: readable by its owner only,
    // also when it replaces a file that was readable by others.
    TextFile out;
    if (!out.open(fileName, TextFile::Mode::Replace, TextFile::Access::OwnerOnly))
        return FormNotWritten;

    out.write(kStars);
    out.write("**" + std::string(68, ' ') + "**\n");
    out.write("**  Antrag zwecks Anschluss an das QEL Net    OS/2 File Distribution  **\n");
    out.write("**" + std::string(68, ' ') + "**\n");
    out.write("**" + std::string(68, '-') + "**\n");
    out.write("\n\n");
    out.printf("==> Dieses File bitte per Crash an 'QEL-Verwalter', %s schicken!\n", AdminAddress);
    out.write("\n\n=== Allgemeine Angaben ===\n\n");
    out.printf("Nachname......: %s\n", form.Surname);
    out.printf("Vorname.......: %s\n\n", form.FirstName);
    out.printf("Stadt.........: %s %s\n", form.PostCode, form.City);
    out.printf("K\x81rzel f\x81r ID.: %s\n", form.CityCode);
    out.printf("Tel. (Voice)..: (%s) %s-%s\n\n", form.VoicePrefix, form.VoiceArea,
               form.VoiceNumber);
    out.printf("Netz-Adresse..: %s:%s/%s.%s\n", form.FidoZone, form.FidoNet, form.FidoNode,
               form.FidoPoint);
    out.printf("Tel. (Data)...: (%s) %s-%s\n\n", form.DataPrefix, form.DataArea, form.DataNumber);
    out.printf("Netz-Adresse..: %s:%s/%s.%s\n", form.FidoZone, form.FidoNet, form.FidoNode,
               form.FidoPoint);
    if (form.HasIsdn != 0) {
        out.printf("ISDN-Adresse..: %s:%s/%s.%s\n", form.IsdnZone, form.IsdnNet, form.IsdnNode,
                   form.IsdnPoint);
        out.printf("Tel. (ISDN)...: (%s) %s-%s\n\n", form.IsdnPrefix, form.IsdnArea,
                   form.IsdnNumber);
    }
    out.printf("Session-Pwd...: %s\n", form.SessionPassword);
    out.printf("Aktions-Pwd...: %s\n\n", form.ActionPassword);
    out.printf("Uplink........: %s\n", form.Uplink);
    if (formFilled(form.HatchSources) && form.ServerWanted != 0) {
        out.write("\nServer-Status erw\x81nscht.\n\n=== Hatch-Quellen ===\n\n");
        out.write(withLineFeeds(form.HatchSources));
        out.write("\n");
    }
    out.write("\n\n");
    out.write(kStars);
    return out.commit() ? FormWritten : FormNotWritten;
}
