#include "modDefs.h"

State state;

namespace modDefs {

QString versionText(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2 Build %3").arg(major).arg(minor).arg(revision);
}

void InitDefaults()
{
    Palette &palette = state.palette;
    palette.BackColor = rgbColor(31, 31, 31);
    palette.GridColor = rgbColor(0, 0, 127);
    palette.XColor = rgbColor(127, 0, 0);
    palette.OColor = rgbColor(0, 127, 0);
    palette.ObstacleColor = rgbColor(127, 127, 127);
    palette.HighlightColor = rgbColor(255, 255, 0);

    Settings &settings = state.settings;
    settings.BoardWidth = 8;
    settings.BoardHeight = 8;
    state.metrics.PenWidth = 4;
    settings.CellsToWin = 4;
    state.metrics.CellSize = 128;
    settings.ObstacleCount = 12;
    state.DebugRowChecking = false;
    state.VersionText = versionText(KRELLUM_VERSION_MAJOR, KRELLUM_VERSION_MINOR, KRELLUM_VERSION_PATCH);
}

void AllocateBoard()
{
    state.field.Board = BoardArray(state.settings.BoardWidth, state.settings.BoardHeight);
}

} // namespace modDefs
