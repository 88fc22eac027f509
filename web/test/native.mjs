// The native calculator, run the way a user runs it, so the page can be held to what it prints.
// Its path comes from HABCALC_PROGRAM (the test command passes the dev build's).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export function programPath() {
    const path = process.env.HABCALC_PROGRAM;
    if (!path) {
        throw new Error('HABCALC_PROGRAM must name the native habcalc program');
    }
    return path;
}

// The nine numbers as an input file holds them.
export function inputText(numbers) {
    return `Grav ${numbers[0]} ${numbers[1]}\nTemp ${numbers[2]} ${numbers[3]}\n` +
        `Rad ${numbers[4]} ${numbers[5]}\nTerra ${numbers[6]} ${numbers[7]} ${numbers[8]}\n`;
}

// Runs the program in a fresh directory holding `input` as input.txt (none when null) and the
// files of `given` (name -> text), with standard input that is not a terminal; `files` names
// files it writes there, whose texts come back by name.
export function runNative(input, args = [], files = [], given = {}) {
    const work = mkdtempSync(join(tmpdir(), 'habcalc-native-'));
    try {
        if (input !== null) {
            writeFileSync(join(work, 'input.txt'), input);
        }
        for (const [name, text] of Object.entries(given)) {
            writeFileSync(join(work, name), text);
        }
        const run = spawnSync(programPath(), args, {
            cwd: work,
            stdio: ['ignore', 'pipe', 'pipe'],
            encoding: 'utf8',
        });
        if (run.error) {
            throw run.error;
        }
        const written = Object.fromEntries(files.map((name) =>
            [name, readFileSync(join(work, name), 'utf8')]));
        return { status: run.status, out: run.stdout, err: run.stderr, files: written };
    } finally {
        rmSync(work, { recursive: true, force: true });
    }
}

// The summary the console prints after the histogram table, as figure name -> printed text,
// named as the page names its rows.
export function consoleFigures(transcript) {
    const figures = new Map();
    let section = '';
    for (const line of transcript.split('\n')) {
        let match;
        if (line === 'Old quorvel style:' || line === 'Average hab in percentile:') {
            section = line;
        } else if ((match = /^(Average|Average\(habitable\)): (.*)$/.exec(line))) {
            figures.set(match[1], match[2]);
        } else if ((match = /^Total\(habitable\): (\d+)\t(.*)$/.exec(line))) {
            figures.set('Total(habitable)', match[1]);
            figures.set('Total(habitable) share', match[2]);
        } else if (section === 'Old quorvel style:' && (match = /^(\S+%) (.+)$/.exec(line))) {
            figures.set(match[2], match[1]);
        } else if (section === 'Average hab in percentile:' &&
                   (match = /^(\d+% to \d+%)\t(.*)$/.exec(line))) {
            figures.set(match[1], match[2]);
        }
    }
    return figures;
}

// The survey's figures for a design, as the console prints them.
export function nativeFigures(numbers) {
    const run = runNative(numbers === null ? null : inputText(numbers), ['--no-pause']);
    const figures = consoleFigures(run.out);
    if (figures.size !== 20) {
        throw new Error(`expected 20 figures from the program, got ${figures.size}:\n${run.out}`);
    }
    return figures;
}

// What `habcalc --planet G T R` prints for a design.
export function nativeExplanation(numbers, grav, temp, rad) {
    const run = runNative(inputText(numbers), ['--planet', `${grav}`, `${temp}`, `${rad}`]);
    if (run.status !== 0) {
        throw new Error(`--planet failed: ${run.err}`);
    }
    return run.out;
}

// The histogram table's counters, value 0..100, from a whole run's transcript.
export function consoleHistogram(transcript) {
    const counters = [];
    for (const line of transcript.split('\n')) {
        const match = /^(\d+)%\t(\d+)\t/.exec(line);
        if (match && Number(match[1]) === counters.length) {
            counters.push(Number(match[2]));
        }
    }
    if (counters.length !== 101) {
        throw new Error(`expected 101 table lines, got ${counters.length}:\n${transcript}`);
    }
    return counters;
}

// The "Resulting input" echo: the profile the program built from its input file.
export function resultingInput(transcript) {
    const start = transcript.indexOf('Resulting input: \n');
    if (start < 0) {
        throw new Error(`no profile echo in:\n${transcript}`);
    }
    return transcript.slice(start).split('\n').slice(1, 5).join('\n');
}
