// The node half of cmake/wasi/run, which starts it as
//   node run.mjs CLOSED LOG PROGRAM.wasm [ARG...]
// CLOSED: the standard descriptors that were closed, comma-separated, or "-";
// LOG: the file that gets a line per fd_write call, or "-".
// node hands a WASI program its arguments and environment as strings: bytes
// that are not UTF-8 arrive as U+FFFD, and an entry without '=' is dropped.
import { readFileSync, writeSync, openSync } from 'node:fs';

const EBADF = 8; // WASI's errno
const failed = 125; // node could not run the program

// node warns on standard error, which is the program's, that WASI is
// experimental: that warning goes, any other is shown.
process.removeAllListeners('warning');
process.on('warning', (warning) => {
    if (warning.name !== 'ExperimentalWarning') {
        process.stderr.write(`${warning.name}: ${warning.message}\n`);
    }
});

function fail(message) {
    process.stderr.write(`run: ${message}\n`);
    process.exit(failed);
}

const [closedList, logPath, program, ...args] = process.argv.slice(2);
const closed = new Set(closedList === '-' ? [] : closedList.split(',').map(Number));
const { WASI } = await import('node:wasi');
// returnOnExit: node 18 and 20 differ in its default; start() then returns
// the status, which this process exits with.
const wasi = new WASI({
    version: 'preview1',
    args: [program, ...args],
    env: process.env,
    returnOnExit: true,
});

let memory;
const imports = { ...wasi.wasiImport };
// Every fd_ call on a closed descriptor answers EBADF.
for (const [name, call] of Object.entries(wasi.wasiImport)) {
    if (name.startsWith('fd_')) {
        imports[name] = (fd, ...rest) => (closed.has(fd) ? EBADF : call(fd, ...rest));
    }
}
if (logPath !== '-') {
    // fd_write DESCRIPTOR IOVECS BYTES WRITTEN ERRNO: the bytes asked for and
    // those written, over all of the call's iovecs.
    const log = openSync(logPath, 'a');
    const write = imports.fd_write;
    imports.fd_write = (fd, iovs, count, writtenAt) => {
        const view = new DataView(memory.buffer);
        let bytes = 0;
        for (let i = 0; i < count; ++i) {
            bytes += view.getUint32(iovs + 8 * i + 4, true);
        }
        const errno = write(fd, iovs, count, writtenAt);
        const written = errno === 0 ? new DataView(memory.buffer).getUint32(writtenAt, true) : 0;
        writeSync(log, `fd_write ${fd} ${count} ${bytes} ${written} ${errno}\n`);
        return errno;
    };
}

let instance;
try {
    const module = await WebAssembly.compile(readFileSync(program));
    instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: imports });
} catch (error) {
    fail(`${program}: ${error.message}`);
}
memory = instance.exports.memory;
let status;
try {
    status = wasi.start(instance);
} catch (error) {
    if (!(error instanceof WebAssembly.RuntimeError)) {
        fail(`${program}: ${error.message}`);
    }
    process.stderr.write(`run: ${program}: trap: ${error.message}\n`);
    process.kill(process.pid, 'SIGABRT');
}
process.exit(status ?? 0);
