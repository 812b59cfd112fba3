#pragma once

#include <QStringList>

namespace ringmark {

// The font families the window asks for, best first, as each platform
// names its faces (window/linux, window/windows). The window takes the
// first one the system has; fonts.cpp narrows it where a caption needs.

// Text without a named font: the platform's dialog font, or faces with its
// metrics.
const QStringList& DialogFamilies();

// The labels the design gives "MS Sans Serif": that face as the platform
// spells it, then the dialog families.
const QStringList& NamedFamilies();

}  // namespace ringmark
