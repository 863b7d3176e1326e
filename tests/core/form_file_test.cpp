// The application form file: its name from net and node, and its layout.
#include <functional>

#include "core/form/form_data.h"
#include "core/form/form_file.h"
#include "gen_test_support.h"

namespace gentest {
namespace {

class FormFileTest : public TempWorld {};

TEST(FormData, InitialValuesAndWidths) {
    const FormData form;
    EXPECT_STREQ(form.VoicePrefix, "++49");
    EXPECT_STREQ(form.DataPrefix, "++49");
    EXPECT_STREQ(form.IsdnPrefix, "++49");
    EXPECT_STREQ(form.FidoZone, "2");
    EXPECT_STREQ(form.IsdnZone, "2");
    EXPECT_STREQ(form.FidoPoint, "0");
    EXPECT_STREQ(form.IsdnPoint, "0");
    EXPECT_FALSE(formFilled(form.Surname));
    EXPECT_EQ(form.HasIsdn, 0);
    EXPECT_EQ(form.ServerWanted, 0);
    EXPECT_TRUE(form.FormFileName.empty());

    FormData taken;
    formTake(taken.PostCode, "1234567");
    EXPECT_STREQ(taken.PostCode, "12345");
    formTake(taken.CityCode, "ABCDEF");
    EXPECT_STREQ(taken.CityCode, "ABCD");
    formTake(taken.Surname, "   ");
    EXPECT_TRUE(formFilled(taken.Surname));
}

TEST(FormFileName, NetAndNodeReadLikeStrtol) {
    struct Case {
        const char* net;
        const char* node;
        const char* name;
    };
    const Case cases[] = {
        {"2448", "12", "24480012.QEL"},
        {"abc", "12", "00000012.QEL"},
        {"", "", "00000000.QEL"},
        {"  +24x", "7/1", "00240007.QEL"},
        {"-5", "1", "-0050001.QEL"},
        {"12345", "6", "123450006.QEL"},
        {"99999", "99999", "9999999999.QEL"},
        {"9999999999999999999", "1", "21474836470001.QEL"},
        {"-9999999999999999999", "-9999999999999999999", "-2147483648-2147483648.QEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.net) + "/" + c.node);
        FormData form;
        formTake(form.FidoNet, c.net);
        formTake(form.FidoNode, c.node);
        EXPECT_EQ(formFileNameFor(form), c.name);
    }
}

FormData filledForm() {
    FormData form;
    formTake(form.Surname, "M\x81ller");
    formTake(form.FirstName, "Hans-J\x94rg");
    formTake(form.PostCode, "20095");
    formTake(form.City, "Hamburg");
    formTake(form.VoiceArea, "040");
    formTake(form.VoiceNumber, "1234567");
    formTake(form.FidoNet, "2448");
    formTake(form.FidoNode, "12");
    formTake(form.DataArea, "040");
    formTake(form.DataNumber, "7654321");
    formTake(form.IsdnNet, "2448");
    formTake(form.IsdnNode, "13");
    formTake(form.IsdnArea, "040");
    formTake(form.IsdnNumber, "7654322");
    formTake(form.CityCode, "HH");
    formTake(form.Uplink, "2:2448/1000");
    formTake(form.SessionPassword, "100%ig");
    formTake(form.ActionPassword, "%s%d");
    return form;
}

TEST_F(FormFileTest, GoldenFiles) {
    struct Case {
        const char* golden;
        std::function<void(FormData&)> change;
        const char* name;
    };
    const Case cases[] = {
        {"form/plain", nullptr, "24480012.QEL"},
        // The ISDN block after the second address; the server block with the
        // hatch sources, whose CR LF and CR line breaks become CR LF; a
        // five-digit net gives a longer name.
        {"form/isdn_server",
         [](FormData& form) {
             form.HasIsdn = 1;
             form.ServerWanted = 1;
             formTake(form.FidoNet, "12345");
             formTake(form.FidoNode, "6");
             formTake(form.HatchSources, "Eigene OS/2-Programme\r\nShareware-Autoren\rTreiber");
         },
         "123450006.QEL"},
        // Server wanted but no hatch sources, or sources without the wish: no block.
        {"form/plain",
         [](FormData& form) {
             form.ServerWanted = 1;
             formTake(form.HatchSources, "");
         },
         "24480012.QEL"},
        {"form/plain", [](FormData& form) { formTake(form.HatchSources, "Quellen"); },
         "24480012.QEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        freshWorld();
        FormData form = filledForm();
        if (c.change) c.change(form);
        EXPECT_EQ(formWriteFile(form), FormWritten);
        EXPECT_EQ(formFileNameFor(form), c.name);
        expectTreeMatchesGolden(root_, c.golden);
    }
}

TEST_F(FormFileTest, SecondWriteReplacesTheFirst) {
    FormData form = filledForm();
    ASSERT_EQ(formWriteFile(form), FormWritten);
    formTake(form.Surname, "Schmidt");
    ASSERT_EQ(formWriteFile(form), FormWritten);
    const std::string text = readBytes(root_ / "24480012.QEL");
    EXPECT_NE(text.find("Nachname......: Schmidt\r\n"), std::string::npos);
    EXPECT_EQ(readTree(root_).size(), 1u);
}

TEST_F(FormFileTest, OwnerOnlyAlsoOverAWiderFile) {
    writeBytes(root_ / "24480012.QEL", "old\r\n");
    fs::permissions(root_ / "24480012.QEL", fs::perms(0644));
    FormData form = filledForm();
    ASSERT_EQ(formWriteFile(form), FormWritten);
    // The new form replaced the old bytes, and nothing lies beside it: no
    // temporary file is left behind.
    expectTreeMatchesGolden(root_, "form/plain");
    if (!fileAccessShown()) GTEST_SKIP() << "Wine keeps no DACL of a file of its own";
    EXPECT_EQ(fileAccessOf(root_ / "24480012.QEL"), "owner only");
}

TEST_F(FormFileTest, FileThatCannotBeCreatedKeepsItsName) {
    fs::create_directories(root_ / "24480012.QEL" / "in-the-way");
    FormData form = filledForm();
    EXPECT_EQ(formWriteFile(form), FormNotWritten);
    EXPECT_EQ(formFileNameFor(form), "24480012.QEL");
}

}  // namespace
}  // namespace gentest
