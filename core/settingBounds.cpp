// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/settingBounds.h"

#include <QCoreApplication>

namespace settingBounds {

QString boardSizeText()
{
    //: The sizes the board may have, as --help tells them; %1: the smallest, %2: the largest.
    return QCoreApplication::translate("settingBounds", "%1 to %2 squares a side").arg(SmallestBoard).arg(LargestBoard);
}

QString portText()
{
    //: The port numbers that may be given; %1: the lowest, %2: the highest.
    return QCoreApplication::translate("settingBounds", "%1 to %2").arg(LowestPort).arg(HighestPort);
}

} // namespace settingBounds
