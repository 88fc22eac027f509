// Views painted only while they are on screen: a change paints those in sight and marks the
// others, each of which is painted when it comes into sight. Every view is painted once whether
// in sight or not, so that each takes its height from the start: a view first painted as it came
// into sight would push what lies below it down, away from a pointer or a link that was aiming
// at it.
//
// A view in sight is painted at once, in the task of the change, so the next frame shows it; one
// added as `later` (a long table, an explanation, what the steps of each number are worth, a
// sweep) is painted once that frame is out and the browser is idle instead, so its work does not
// hold the frame up: one view after the other while the idle time lasts, the rest in the next idle
// time. A change that comes before then replaces their paint.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    // A view put off is painted once the browser is idle after the frame, or after this long
    // while changes keep it busy (a slider dragged).
    const LATER_AT_THE_LATEST_MS = 100;

    studio.visibleViews = function visibleViews() {
        const views = new Map();  // element -> {paint, later, visible, stale, painted}
        let afterFrame = null;  // the views waiting for the frame to be painted
        const observer = new IntersectionObserver((entries) => {
            for (const entry of entries) {
                const view = views.get(entry.target);
                view.visible = entry.isIntersecting;
                if (view.visible && view.stale) {
                    paintNow(view);
                }
            }
        });

        function paintNow(view) {
            view.stale = false;
            view.painted = true;
            view.paint();
        }

        // Whether a view is painted on a change: in sight, or never painted yet.
        const due = (view) => view.visible || !view.painted;

        // Paints the views waiting, first to last, while the idle time lasts (at least one), or
        // all of them once changes have kept the browser busy for too long.
        function paintWhileIdle(deadline) {
            let painted = 0;
            while (afterFrame.length > 0 && (painted === 0 || deadline.didTimeout ||
                deadline.timeRemaining() > 0)) {
                const view = afterFrame.shift();
                if (view.stale && due(view)) {
                    paintNow(view);
                    ++painted;
                }
            }
            if (afterFrame.length > 0) {
                requestIdleCallback(paintWhileIdle, { timeout: LATER_AT_THE_LATEST_MS });
            } else {
                afterFrame = null;
            }
        }

        function paintAfterFrame(later) {
            const waiting = afterFrame === null;
            afterFrame = later;
            if (waiting) {
                // Idle time is asked for from the frame's own callbacks: asked for now, a busy
                // machine's late frame could let the deadline pass first and the views be painted
                // before it, holding up the very frame they were put off for.
                requestAnimationFrame(() =>
                    requestIdleCallback(paintWhileIdle, { timeout: LATER_AT_THE_LATEST_MS }));
            }
        }

        return {
            // `paint()` draws the view shown in `element`; `later` puts it off until just after
            // the frame.
            add(element, paint, { later = false } = {}) {
                views.set(element, { paint, later, visible: true, stale: false, painted: false });
                observer.observe(element);
            },
            // Paints the views in sight and those never painted (those put off, after the
            // frame), and marks the others.
            paint() {
                const later = [];
                for (const view of views.values()) {
                    view.stale = true;
                    if (due(view) && view.later) {
                        later.push(view);
                    } else if (due(view)) {
                        paintNow(view);
                    }
                }
                if (later.length > 0) {
                    paintAfterFrame(later);
                }
            },
        };
    };
})();
