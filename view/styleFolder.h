#pragma once

#include <QString>

// The folder that holds the style folders: "styles" beside the executable when it exists
// (a build tree), otherwise ../share/krellum/styles beside its bin folder (an installed
// program). Chosen once per run, so the style list, the images and the sounds agree.
QString stylesFolder();
