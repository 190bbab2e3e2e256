#pragma once
// The program's date field: the date as text in the short form
// ("yyyy.mm.dd."), typed freely or picked from a calendar. A text that is not
// a real date is never changed into another day: the field marks it and
// CheckAll() refuses the window's OK with a message naming the field.
#include <QDate>
#include <QLineEdit>
#include <string>

class DateField : public QLineEdit {
    Q_OBJECT
public:
    // caption: how the field is called on its window ("Dátum"), UTF-8.
    explicit DateField(const QString& caption, QWidget* parent = nullptr);

    void setDate(const QDate& date);
    // The date the text names; an invalid QDate when it names none.
    QDate date() const;
    // Why the text is not a date (Windows-1250), empty when it is one.
    std::string Problem() const;
    QString Caption() const { return caption_; }

    // Every date field of window must hold a date; the first that does not is
    // named in an error box and gets the focus, and false comes back.
    static bool CheckAll(QWidget* window);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showCalendar();
    void markValidity();

    QString caption_;
};
