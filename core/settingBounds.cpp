// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/settingBounds.h"

namespace settingBounds {

QString boardSizeText()
{
    return QStringLiteral("%1 to %2 squares a side").arg(SmallestBoard).arg(LargestBoard);
}

QString portText()
{
    return QStringLiteral("%1 to %2").arg(LowestPort).arg(HighestPort);
}

} // namespace settingBounds
