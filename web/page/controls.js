// The design's controls: per dimension a slider and a number box for either bound and for the
// terraforming amount, each with room for what a step of it is worth and a button that opens its
// sweep, and the immune and terraforming-off switches.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    const clamp = (value, low, high) => Math.min(high, Math.max(low, value));
    studio.clamp = clamp;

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

    function buildDimension(index, facts, onChange) {
        const name = studio.design.dimensions[index];
        const id = name.toLowerCase();
        const fragment = document.getElementById('dimension-template').content.cloneNode(true);
        const fieldset = fragment.querySelector('fieldset');
        fieldset.querySelector('legend').textContent = name;
        const part = (role) => fieldset.querySelector(`[data-role="${role}"]`);
        for (const role of ['immune', 'low', 'high', 'amount', 'off', 'low-slider',
            'high-slider', 'amount-slider', 'messages', 'immune-sense', 'off-sense', 'low-sense',
            'high-sense', 'amount-sense', 'low-sweep', 'high-sweep', 'amount-sweep']) {
            part(role).id = `${id}-${role}`;
        }
        // What a step is worth describes each control of the number.
        for (const role of ['immune', 'off', 'low', 'high', 'amount']) {
            const described = [part(role), fieldset.querySelector(`#${id}-${role}-slider`)];
            for (const control of described.filter((c) => c !== null)) {
                control.setAttribute('aria-describedby', `${id}-${role}-sense`);
            }
        }
        part('low-sweep').setAttribute('aria-label', `Sweep the ${name} lower bound`);
        part('high-sweep').setAttribute('aria-label', `Sweep the ${name} upper bound`);
        part('amount-sweep').setAttribute('aria-label', `Sweep the ${name} terraforming amount`);
        for (const label of fieldset.querySelectorAll('label[data-for]')) {
            label.htmlFor = `${id}-${label.dataset.for}`;
        }
        part('low-slider').setAttribute('aria-label', `${name} lower bound (slider)`);
        part('high-slider').setAttribute('aria-label', `${name} upper bound (slider)`);
        part('amount-slider').setAttribute('aria-label', `${name} terraforming (slider)`);
        part('low').setAttribute('aria-label', `${name} lower bound`);
        part('high').setAttribute('aria-label', `${name} upper bound`);
        part('amount').setAttribute('aria-label', `${name} terraforming amount`);
        part('immune').setAttribute('aria-label', `${name} immune`);
        part('off').setAttribute('aria-label', `${name} terraforming off`);

        const defaults = studio.design.split(facts.defaultNumbers)[index];
        const scale = { low: 0, high: facts.scaleMax };
        const immune = part('immune');
        const off = part('off');
        const messages = part('messages');
        // A bound never moves the other: one typed past it is refused, a slider stops at it,
        // and either says so beside the bounds, where the reader's warnings show.
        function sayOfBounds(text) {
            messages.querySelector('[data-kind="bounds"]')?.remove();
            if (text !== null) {
                const line = document.createElement('p');
                line.className = 'warning';
                line.dataset.kind = 'bounds';
                line.textContent = text;
                messages.appendChild(line);
            }
        }
        function acceptBound(which, other, crosses) {
            const meaning = facts.numbers[2 * index + (which === 'lower' ? 0 : 1)].meaning;
            const otherWord = which === 'lower' ? 'upper' : 'lower';
            return (value, typed) => {
                if (!crosses(value, other().value)) {
                    sayOfBounds(null);
                    return value;
                }
                const limit = other().value;
                sayOfBounds(typed !== null
                    ? `${meaning} ${typed} not taken: it would pass the ${otherWord} bound, ` +
                      `${limit}. ${which === 'lower' ? 'Raise the upper' : 'Lower the lower'} ` +
                      'bound first.'
                    : `${meaning} stops at the ${otherWord} bound, ${limit}.`);
                return typed !== null ? null : limit;
            };
        }
        const low = studio.linkedNumber(part('low-slider'), part('low'), scale, {
            accept: acceptBound('lower', () => high, (value, other) => value > other),
            onChange,
        });
        const high = studio.linkedNumber(part('high-slider'), part('high'), scale, {
            accept: acceptBound('upper', () => low, (value, other) => value < other),
            onChange,
        });
        // The slider covers the amounts that can make a difference on the scale; the box
        // takes any an input file can hold.
        const amount = studio.linkedNumber(part('amount-slider'), part('amount'),
            { low: 0, high: facts.largestNumber, sliderHigh: facts.scaleMax },
            { accept: (value) => value, onChange });
        const showSwitches = () => {
            low.disabled = immune.checked;
            high.disabled = immune.checked;
            amount.disabled = off.checked;
            part('low-sweep').disabled = immune.checked;
            part('high-sweep').disabled = immune.checked;
            part('amount-sweep').disabled = off.checked;
            fieldset.classList.toggle('is-immune', immune.checked);
        };
        immune.addEventListener('change', () => {
            showSwitches();
            onChange();
        });
        off.addEventListener('change', () => {
            showSwitches();
            onChange();
        });

        return {
            fragment,
            fieldset,
            messages,
            // The controls of the bounds and the amount, in the order of the numbers.
            low,
            high,
            amount,
            // This dimension's bound pair and amount as an input file holds them.
            numbers() {
                const bounds = immune.checked ? [-1, -1] : [low.value, high.value];
                return { bounds, amount: off.checked ? -1 : amount.value };
            },
            // Shows a profile's range (low -1 when immune) and amount (negative when off). An
            // immune range or an amount switched off leaves its boxes as they are, or on the
            // defaults when they are still empty.
            show(range, terraform) {
                immune.checked = range[0] < 0;
                if (range[0] >= 0) {
                    low.value = range[0];
                    high.value = range[1];
                } else if (part('low').value === '') {
                    low.value = defaults.bounds[0];
                    high.value = defaults.bounds[1];
                }
                off.checked = terraform < 0;
                if (terraform >= 0) {
                    amount.value = terraform;
                } else if (part('amount').value === '') {
                    amount.value = defaults.amount;
                }
                showSwitches();
            },
        };
    }

    // Puts the dimensions' controls into `container`; every change of the design calls
    // `onChange`. `calls` are the core's (studio.coreCalls).
    studio.designControls = function designControls(container, calls, onChange) {
        const dimensions = studio.design.dimensions.map((_, i) =>
            buildDimension(i, calls.facts, onChange));
        for (const dimension of dimensions) {
            container.appendChild(dimension.fragment);
        }
        return {
            // The nine numbers the controls hold.
            numbers() {
                return studio.design.join(dimensions.map((dimension) => dimension.numbers()));
            },
            // Shows nine numbers as the profile the calculator builds from them.
            show(numbers) {
                calls.profile(numbers).forEach(({ bounds, amount }, i) =>
                    dimensions[i].show(bounds, amount));
            },
            // Sets number `number` of the nine (a bound or an amount that can take a value) to
            // `value`, as its control would, and says so.
            setNumber(number, value) {
                const count = dimensions.length;
                const dimension = dimensions[number < 2 * count ? Math.floor(number / 2)
                    : number - 2 * count];
                const control = number >= 2 * count ? dimension.amount
                    : number % 2 === 0 ? dimension.low : dimension.high;
                control.value = value;
                onChange();
            },
            // The fieldset of number `number`'s dimension.
            fieldsetOf(number) {
                const count = dimensions.length;
                return dimensions[number < 2 * count ? Math.floor(number / 2)
                    : number - 2 * count].fieldset;
            },
            // The element for the reader's messages about number `number` of the nine (its
            // dimension's), or null for a number beyond them.
            messagesOf(number) {
                const count = dimensions.length;
                const index = number < 2 * count ? Math.floor(number / 2) : number - 2 * count;
                return index < count ? dimensions[index].messages : null;
            },
        };
    };
})();
