// Where the web build put the page, as the test command passes it.
export function pageDirectory() {
    const directory = process.env.HABCALC_PAGE_DIR;
    if (!directory) {
        throw new Error('HABCALC_PAGE_DIR must name the built page folder');
    }
    return directory;
}
