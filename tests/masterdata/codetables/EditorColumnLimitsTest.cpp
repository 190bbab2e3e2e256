// Every master-data editor takes no more characters into an edit than its
// column holds, so a long text is stopped while it is typed instead of being
// refused (or cut) by the server afterwards. The limits are read from the
// server's own description of the columns.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "CodeTableTestSupport.h"
#include "Tfrm_TorzsFiztip_Szerkeszt.h"
#include "Tfrm_TorzsUgyfel_Szerkeszt.h"
#include "Tfrm_TorzsadatStr_Szerkeszt.h"
#include "Tfrm_Torzsadat_Szerkeszt.h"

namespace {

class EditorColumnLimitsTest : public CodeTableTest {
protected:
    int ColumnLength(const std::string& table, const std::string& column) {
        return std::stoi(
            Scalar("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE "
                   "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" +
                   table + "' AND COLUMN_NAME = '" + column + "'"));
    }
    void ExpectLimit(QLineEdit* edit, const std::string& table, const std::string& column) {
        ASSERT_NE(edit, nullptr) << table << "." << column;
        EXPECT_EQ(edit->maxLength(), ColumnLength(table, column)) << table << "." << column;
    }
};

}  // namespace

TEST_F(EditorColumnLimitsTest, EveryEditTakesWhatItsColumnHolds) {
    {
        Tfrm_TorzsUgyfel_Szerkeszt clients(db_->Db());
        clients.Prepare(-1);
        for (const char* column : {"ugyfel_nev", "ui", "telefon", "irsz", "varos", "cim", "emil"})
            ExpectLimit(clients.FieldEdit(column), "ugyfel", column);
    }
    {
        Tfrm_TorzsFiztip_Szerkeszt payment(db_->Db());
        ASSERT_TRUE(payment.OpenRow(-1));
        ExpectLimit(payment.EditNev, "fiztip", "fiztip_nev");
    }
    for (const char* table : {"csoport", "tipus", "ugyintezo", "projekt", "munkaszam"}) {
        Tfrm_Torzsadat_Szerkeszt code(db_->Db(), table, "x");
        code.Prepare(-1);
        ExpectLimit(code.Edit1, table, std::string(table) + "_nev");
    }
    Tfrm_TorzsadatStr_Szerkeszt currency(db_->Db(), "penznem", "x");
    currency.Prepare("");
    ExpectLimit(currency.Edit1, "penznem", "penznem");
    ExpectLimit(currency.Edit2, "penznem", "penznem_nev");
}
