// Views painted only while they are on screen: a change paints those in sight at once and marks
// the others, each of which is painted when it comes into sight. Every view counts as in sight
// until the browser has said otherwise, so the first paint shows them all.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    studio.visibleViews = function visibleViews() {
        const views = new Map();  // element -> {paint, visible, stale}
        const observer = new IntersectionObserver((entries) => {
            for (const entry of entries) {
                const view = views.get(entry.target);
                view.visible = entry.isIntersecting;
                if (view.visible && view.stale) {
                    view.stale = false;
                    view.paint();
                }
            }
        });
        return {
            // `paint()` draws the view shown in `element`.
            add(element, paint) {
                views.set(element, { paint, visible: true, stale: false });
                observer.observe(element);
            },
            // Paints the views in sight and marks the others.
            paint() {
                for (const view of views.values()) {
                    view.stale = !view.visible;
                    if (view.visible) {
                        view.paint();
                    }
                }
            },
        };
    };
})();
