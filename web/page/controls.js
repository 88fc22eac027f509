// The design's controls: per dimension a slider and a number box for either bound and for the
// terraforming amount, each with room for what a step of it is worth and a button that opens its
// sweep, and the immune and terraforming-off switches.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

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
