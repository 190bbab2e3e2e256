#include "CodeTableTestSupport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "DialogSeam.h"
#include "ProgramFolders.h"
#include "TestServer.h"

void CodeTableTest::SetUp() {
    DialogSeam::Reset();
    SetProgramFolders(LocateProgramFolders(scratch_.Path(), ""));
    db_ = std::make_unique<HelperDatabase>("e2ct", true, true);
}

void CodeTableTest::TearDown() {
    db_.reset();
    SetProgramFolders({});
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
    DialogSeam::Reset();
}

std::string CodeTableTest::Scalar(const std::string& utf8Sql) {
    std::string out = QuerySqlText(db_->Name(), utf8Sql);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

void CodeTableTest::ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void CodeTableTest::Type(QWidget* widget, const char* utf8) {
    for (const QChar ch : QString::fromUtf8(utf8))
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
