// The designs of the session in the browser's history, so that Back and Forward step through
// them and Undo and Redo (the buttons, Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y) are the same steps:
// once the address has caught up with a change of the design (its numbers or its name), the
// address gets an entry of its own; any other change (the map's slice, the figure weighed, a
// baseline) rewrites the address of the entry shown. The address catches up a moment after the
// last change, so a slider dragged or a key held makes one entry, not one per frame.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const ADDRESS_DELAY_MS = 300;

    // The design an address holds: its numbers and its name, as written there.
    function designOf(address) {
        const fields = studio.address.parse(address);
        return `${fields.get('design') ?? ''}\n${fields.get('name') ?? ''}`;
    }

    // `restore(address)` shows the design of an entry stepped to; `addressOf()` gives the
    // address of what the page shows. `undo` and `redo` are the buttons.
    studio.designHistory = function designHistory({ restore, addressOf, undo, redo }) {
        let timer = 0;
        // The entry shown, counted from the page's first, and the furthest one Forward reaches.
        let step = Number.isInteger(history.state?.habcalcStep) ? history.state.habcalcStep : 0;
        let furthest = step;

        function showButtons() {
            undo.disabled = step === 0;
            redo.disabled = step >= furthest;
        }

        // Writes the address of what the page shows: in an entry of its own when it holds
        // another design than the entry shown, unless `inPlace`.
        function catchUp(inPlace = false) {
            clearTimeout(timer);
            timer = 0;
            const address = addressOf();
            if (address === location.hash) {
                if (history.state?.habcalcStep !== step) {
                    history.replaceState({ habcalcStep: step }, '');
                }
                return;
            }
            if (!inPlace && designOf(address) !== designOf(location.hash)) {
                ++step;
                furthest = step;
                history.pushState({ habcalcStep: step }, '', address);
            } else {
                history.replaceState({ habcalcStep: step }, '', address);
            }
            showButtons();
        }

        window.addEventListener('popstate', (event) => {
            clearTimeout(timer);
            timer = 0;
            if (Number.isInteger(event.state?.habcalcStep)) {
                step = event.state.habcalcStep;
                furthest = Math.max(furthest, step);
                restore(location.hash);
                // The entry keeps the rest of what the page shows (the baseline pinned since,
                // say), so the address the browser shows next is the page's.
                history.replaceState({ habcalcStep: step }, '', addressOf());
            } else {
                // An address typed or followed within the page: an entry after the one shown,
                // which the page's hashchange reads whole.
                ++step;
                furthest = step;
                history.replaceState({ habcalcStep: step }, '');
            }
            showButtons();
        });

        function stepBack() {
            catchUp();
            if (step > 0) {
                history.back();
            }
        }
        function stepForward() {
            catchUp();
            if (step < furthest) {
                history.forward();
            }
        }
        undo.addEventListener('click', stepBack);
        redo.addEventListener('click', stepForward);
        // Ctrl+Z in a box being typed into undoes the typing, as in any text box.
        document.addEventListener('keydown', (event) => {
            const target = event.target;
            if (!(event.ctrlKey || event.metaKey) || event.altKey ||
                target.type === 'text' || target.dataset?.typing) {
                return;
            }
            const key = event.key.toLowerCase();
            if (key === 'z' || key === 'y') {
                event.preventDefault();
                if (key === 'z' && !event.shiftKey) {
                    stepBack();
                } else {
                    stepForward();
                }
            }
        });

        showButtons();

        // The entry shown gets its number when the page has read the address (settle): each
        // change of an entry costs as much as its address is long, which a shared shelf makes
        // long.
        return {
            // The address follows what the page shows, a moment after its last change.
            show() {
                clearTimeout(timer);
                timer = setTimeout(catchUp, ADDRESS_DELAY_MS);
            },
            // The address of the entry shown, at once: what the page read from it, written as the
            // page writes it.
            settle() {
                catchUp(true);
            },
        };
    };
})();
