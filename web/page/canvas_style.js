// The look the page's canvases share: the font of their texts and of a title, the ink, the grid
// lines, a line chart's line and the point chosen on it.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const FAMILY = 'system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", sans-serif';

    studio.canvasStyle = Object.freeze({
        font: `11px ${FAMILY}`,
        titleFont: `12px ${FAMILY}`,
        ink: '#1d2733',
        grid: '#dddddd',
        line: '#3a7ca5',
        chosen: '#d95f02',
    });
})();
