// How long a test waits for what a page should come to show. Only a failing test waits it out, so
// it is set for a slow, loaded machine, where Firefox takes seconds to find a control by its role
// and accessible name.
export const patienceMs = 60000;
