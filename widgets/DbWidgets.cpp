/*
 * Adapts two database jobs to widgets: a query's texts become a combo box's items, and a dump's
 * progress callback moves a progress bar.
 */
#include "DbWidgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <vector>

#include "DatabaseDump.h"
#include "Lookups.h"
#include "UiText.h"

void FillComboFromSql(QComboBox* combo, const std::string& sql, const std::string& firstItem) {
    std::vector<std::string> texts;
    if (!firstItem.empty()) texts.push_back(firstItem);
    FillListFromSql(texts, sql);
    combo->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) items << ToUi(text);
    combo->addItems(items);
    // Qt selects the first item added to an empty box by itself; only a
    // pick-from-list box keeps that.
    if (combo->isEditable())
        combo->setCurrentIndex(-1);
    else if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void DumpDatabase(TmySQLTable& table, QProgressBar* progressBar, const std::string& fileName) {
    // The callback gets each step's position and the total; a null bar is simply skipped, and
    // processEvents keeps the window painting while the dump runs.
    DumpDatabase(table, fileName, [progressBar](int position, int count) {
        if (!progressBar) return;
        progressBar->setMaximum(count);
        progressBar->setValue(position);
        QCoreApplication::processEvents();
    });
}
