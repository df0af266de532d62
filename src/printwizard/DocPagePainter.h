#pragma once

#include "DocPages.h"

#include <QTransform>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// Draws laid-out pages on a paged device (a PDF, a printer) through a painter already begun on it.
// `toDevice` maps points of the page to the device's coordinates.
class DocPagePainter {
public:
    // Called after each page with the number of pages drawn so far.
    using Progress = std::function<void(int)>;

    static void Paint(const DocPages& pages, QPagedPaintDevice& device, QPainter& painter,
                      const QTransform& toDevice, const Progress& progress = {});
    // Points to device pixels at the device's resolution.
    static QTransform PointsToDevice(const QPagedPaintDevice& device);
};
