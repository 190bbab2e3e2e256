/*
 * Maps each TAlignment value to a Qt horizontal alignment, always vertically centred. It keeps the
 * chosen value so that Alignment() can return it; the constructor sets left alignment explicitly.
 */
#include "TEditEx.h"

TEditEx::TEditEx(QWidget* parent) : QLineEdit(parent) { SetAlignment(TAlignment::taLeftJustify); }

void TEditEx::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    switch (alignment) {
        case TAlignment::taLeftJustify:
            setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case TAlignment::taRightJustify:
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case TAlignment::taCenter:
            setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            break;
    }
}
