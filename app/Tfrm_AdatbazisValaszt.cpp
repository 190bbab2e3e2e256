/*
 * Lists the connection labels and accepts an entry only when its connection opens. OK and a
 * double-click both go to chooseSelected, which uses the current row as an index into the parallel
 * connectionStrings_ and probes that string on the dialog's own Db1; the destructor closes that
 * connection. ChooseDatabase takes a lone entry directly when it opens and otherwise runs the
 * dialog modally.
 */
#include "Tfrm_AdatbazisValaszt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "CodePage.h"
#include "ConnectionSetup.h"
#include "DialogBehaviour.h"
#include "DialogSeam.h"
#include "MessageBoxes.h"
#include "UiText.h"

Tfrm_AdatbazisValaszt::Tfrm_AdatbazisValaszt(const std::vector<std::string>& labels,
                                             const std::vector<std::string>& connectionStrings,
                                             const std::string& caption, QWidget* parent)
    : QDialog(parent), connectionStrings_(connectionStrings) {
    setObjectName("frm_AdatbazisValaszt");
    setWindowTitle(ToUi(caption));

    auto* picture = new QLabel(this);
    QPixmap pixmap = style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48);
    // pixmap() can return a smaller picture when the style has no 48-pixel icon; scaling it up
    // keeps the layout the same size.
    if (pixmap.width() < 48) pixmap = pixmap.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    list_ = new QListWidget(this);
    QFont bold = list_->font();
    bold.setBold(true);
    list_->setFont(bold);
    for (const std::string& label : labels) list_->addItem(ToUi(label));
    // Row 0 is preselected, so OK works without a click; with no labels currentRow stays -1 and
    // TestEntry refuses it.
    if (list_->count() > 0) list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &Tfrm_AdatbazisValaszt::chooseSelected);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(U("Mégsem"), QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &Tfrm_AdatbazisValaszt::chooseSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(list_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    resize(380, 240);
    list_->setFocus();

    // Font size, Ctrl+Enter and Esc like every dialog; Enter in the list
    // chooses (the default button) and the window keeps no position.
    DialogBehaviour::Options options;
    options.RememberPosition = false;
    options.EnterMovesFocus = false;
    DialogBehaviour::Install(this, options);
}

Tfrm_AdatbazisValaszt::~Tfrm_AdatbazisValaszt() { Db1.Close(); }

// The list row is also the index into connectionStrings_, so labels and connection strings must
// come in the same order.
int Tfrm_AdatbazisValaszt::SelectedIndex() const { return list_->currentRow(); }

bool Tfrm_AdatbazisValaszt::TestEntry(int index) {
    // Refuses -1 (nothing selected or an empty list) and rows beyond the connection strings,
    // without a message.
    if (index < 0 || index >= static_cast<int>(connectionStrings_.size())) return false;
    const ConnectionProbeResult result = ProbeConnection(Db1, connectionStrings_[static_cast<size_t>(index)]);
    if (result.kind == ConnectionProbeResult::ConnectFailed)
        ShowError(Utf8ToCp1250("Hiba: ") + result.message, this);
    else if (result.kind == ConnectionProbeResult::BadPort)
        ShowError(result.message, this);
    return result.ok();
}

void Tfrm_AdatbazisValaszt::chooseSelected() {
    if (TestEntry(SelectedIndex())) accept();
}

int ChooseDatabase(const std::vector<std::string>& labels, const std::vector<std::string>& connectionStrings,
                   const std::string& caption) {
    Tfrm_AdatbazisValaszt dialog(labels, connectionStrings, caption);
    // A lone entry is probed before the window appears; if the probe fails, TestEntry has already
    // shown its error and the window then opens for another try or a cancel.
    if (labels.size() == 1 && connectionStrings.size() == 1 && dialog.TestEntry(0)) return 0;
    if (DialogSeam::Exec(dialog) != QDialog::Accepted) return -1;
    return dialog.SelectedIndex();
}
