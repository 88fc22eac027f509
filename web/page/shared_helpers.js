// The helpers that several of the page's views share: a number kept in its range, a slider and a
// number box that edit one number together, a change marked better or worse, the choosing and
// picking of a point on a chart and the canvas it is drawn on, a name shortened to what a batch
// file keeps and a text abridged to fit, and a download.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // `value` kept within `low`..`high`.
    const clamp = (value, low, high) => Math.min(high, Math.max(low, value));
    studio.clamp = clamp;

    // How long typing may pause before a number box takes what it holds.
    const TYPING_PAUSE_MS = 800;

    // A slider and a number box that edit one whole number together, from `low` to `high`;
    // the slider can stop short, at `sliderHigh`. The slider and a step of the box (its arrow
    // keys and buttons) change the number at once; what is typed into the box counts once it is
    // whole: on Enter, on leaving the box, or after a pause in typing, never a keystroke at a
    // time, so "100" typed is 100 and never 1 and 10 on the way. `accept(value, typed)` says
    // what the number takes for `value` (the number typed, `typed`, kept to the scale; null for
    // a slider's): `value`, another (a slider stopped at the other bound) or null, refused;
    // `onChange()` hears of each change.
    studio.linkedNumber = function linkedNumber(slider, box, { low, high, sliderHigh = high },
                                                { accept, onChange }) {
        slider.min = String(low);
        slider.max = String(sliderHigh);
        box.min = String(low);
        box.max = String(high);
        let value = low;
        let pause = 0;  // the timer that takes a pause in typing as the end of it

        function stopWaiting() {
            clearTimeout(pause);
            pause = 0;
            delete box.dataset.typing;
        }
        // Writes only what differs: a slider being dragged already holds its value.
        function show() {
            const text = String(value);
            const position = String(clamp(value, Number(slider.min), Number(slider.max)));
            if (box.value !== text) {
                box.value = text;
            }
            if (slider.value !== position) {
                slider.value = position;
            }
        }
        function take(wanted, typed) {
            const taken = accept(wanted, typed);
            const changed = taken !== null && taken !== value;
            if (changed) {
                value = taken;
            }
            show();
            if (changed) {
                onChange();
            }
        }
        // Takes what the box holds; an empty box or one that holds no number shows the number
        // again.
        function takeTyped() {
            stopWaiting();
            const typed = box.value.trim() === '' ? NaN : Number(box.value);
            if (Number.isFinite(typed)) {
                take(clamp(Math.round(typed), low, high), typed);
            } else {
                show();
            }
        }

        slider.addEventListener('input', () => take(Number(slider.value), null));
        box.addEventListener('input', (event) => {
            // A step of the arrow keys or the box's buttons carries no typing.
            if (!event.inputType) {
                takeTyped();
                return;
            }
            clearTimeout(pause);
            box.dataset.typing = 'true';
            pause = setTimeout(takeTyped, TYPING_PAUSE_MS);
        });
        box.addEventListener('change', takeTyped);
        box.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                takeTyped();
            } else if (event.key === 'Escape' && box.dataset.typing) {
                stopWaiting();
                show();
            }
        });
        return {
            get value() {
                return value;
            },
            set value(v) {
                stopWaiting();
                value = v;
                show();
            },
            set disabled(d) {
                slider.disabled = d;
                box.disabled = d;
            },
        };
    };

    // Colours a change by whether it is better or worse for its figure: `better` is "higher",
    // "lower" or "" (neither is clearly better), and `difference` is signed ("+1.25", "-0.50",
    // "+0.00").
    studio.markChange = function markChange(element, difference, better) {
        const change = parseFloat(difference);
        const up = change > 0;
        const down = change < 0;
        element.classList.toggle('better', (up && better === 'higher') ||
            (down && better === 'lower'));
        element.classList.toggle('worse', (down && better === 'higher') ||
            (up && better === 'lower'));
    };

    // The point of a chart's `count` that a key chooses, starting from `start` (the chosen one, or
    // where choosing begins): the arrows move one (ten with Shift), though the first arrow with
    // none chosen takes `start` itself; Home and End go to the ends. Null for any other key.
    studio.pointByKey = function pointByKey(event, chosen, start, count) {
        const last = count - 1;
        const step = event.shiftKey ? 10 : 1;
        const moves = {
            ArrowLeft: start - step, ArrowRight: start + step, ArrowDown: start - step,
            ArrowUp: start + step, Home: 0, End: last,
        };
        if (!(event.key in moves)) {
            return null;
        }
        return clamp(chosen === null && event.key.startsWith('Arrow') ? start : moves[event.key],
            0, last);
    };

    // Choosing a point of a chart drawn on `canvas` and picking it, the same on every chart: the
    // pointer chooses the point nearest it as it moves, a touch where it lands, and the keys as
    // studio.pointByKey says, from the point chosen or `start()`; a click or a touch, Enter or
    // Space picks the point chosen. `nearest(x, y)` is the point nearest the canvas's CSS pixel
    // (x, y) (null when none is drawn), `count()` how many are drawn; `onChoose(index)` hears of
    // each choice (null: none) and `onPick(index)` of each pick. With `forget`, the choice ends
    // when the pointer leaves a canvas that has not the focus, and when the focus leaves it.
    // Gives {chosen} (settable without a word to onChoose).
    studio.pointPicking = function pointPicking(canvas,
        { count, nearest, start, onChoose, onPick, forget = false }) {
        let chosen = null;
        function choose(index) {
            chosen = index;
            onChoose(index);
        }
        function at(event) {
            const box = canvas.getBoundingClientRect();
            return nearest(event.clientX - box.left, event.clientY - box.top);
        }
        canvas.addEventListener('pointermove', (event) => choose(at(event)));
        canvas.addEventListener('pointerdown', (event) => choose(at(event)));
        // A click picks the point the pointer has chosen, the one the readout tells: a click's
        // position is rounded to whole pixels, a pointer's is not, so the two can fall either
        // side of the middle between two points.
        canvas.addEventListener('click', (event) => {
            const index = chosen ?? at(event);
            if (index !== null) {
                onPick(index);
            }
        });
        canvas.addEventListener('keydown', (event) => {
            if (count() === 0) {
                return;
            }
            const point = studio.pointByKey(event, chosen, chosen ?? start(), count());
            if (point !== null) {
                event.preventDefault();
                choose(point);
            } else if (event.key === 'Enter' || event.key === ' ') {
                event.preventDefault();
                if (chosen !== null) {
                    onPick(chosen);
                }
            }
        });
        if (forget) {
            canvas.addEventListener('pointerleave', () => {
                if (document.activeElement !== canvas) {
                    choose(null);
                }
            });
            canvas.addEventListener('blur', () => choose(null));
        }
        return {
            get chosen() {
                return chosen;
            },
            set chosen(index) {
                chosen = index;
            },
        };
    };

    // The 2D context of `canvas`, whose box is `size` CSS pixels, cleared and scaled so that one
    // unit is one CSS pixel and lines stay sharp on any screen. The canvas is resized (and so
    // allocated again) only when its box or the screen's pixel ratio changes.
    studio.clearedContext = function clearedContext(canvas, size) {
        const { width, height } = size;
        const ratio = window.devicePixelRatio || 1;
        if (canvas.width !== Math.round(width * ratio) ||
            canvas.height !== Math.round(height * ratio)) {
            canvas.width = Math.round(width * ratio);
            canvas.height = Math.round(height * ratio);
        }
        const context = canvas.getContext('2d');
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.clearRect(0, 0, width, height);
        return context;
    };

    // `name` cut to at most `longest` bytes of UTF-8, whole characters; null when it fits.
    studio.shortenedName = function shortenedName(name, longest) {
        const bytes = new TextEncoder().encode(name);
        if (bytes.length <= longest) {
            return null;
        }
        let end = longest;
        // A byte 10xxxxxx continues a character: the cut goes before the character's first.
        while (end > 0 && (bytes[end] & 0xc0) === 0x80) {
            --end;
        }
        return new TextDecoder().decode(bytes.subarray(0, end));
    };

    // `text` shown in at most `most` characters: whole when it fits, otherwise its start and its
    // end around an ellipsis, so that a file's ending stays in sight. The whole goes in a title
    // beside it (see studio.showAbridged).
    studio.abridged = function abridged(text, most) {
        const characters = Array.from(text);
        if (characters.length <= most) {
            return text;
        }
        const end = Math.floor((most - 1) / 2);
        return `${characters.slice(0, most - 1 - end).join('')}\u2026` +
            characters.slice(characters.length - end).join('');
    };

    // Shows `text` in `element` abridged to `most` characters, the whole in its title when
    // abridged.
    studio.showAbridged = function showAbridged(element, text, most) {
        const shown = studio.abridged(text, most);
        element.textContent = shown;
        if (shown === text) {
            element.removeAttribute('title');
        } else {
            element.title = text;
        }
    };

    // Saves `text` as a file named `name`.
    studio.download = function download(name, text, type) {
        const blob = new Blob([text], { type });
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    };
})();
