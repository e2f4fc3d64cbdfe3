#pragma once

#include "framework/base/Dictionnaire.h"

#include <QtCore/QString>

#include <string_view>

// The French text of a translation key, for a widget or a drawing. One definition for the window layers:
// their files compile in batches, where a copy in each file would meet the others.
inline QString TexteTraduit(std::string_view cle)
{
    return QString::fromStdString(TraduireCle(cle));
}
