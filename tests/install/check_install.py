#!/usr/bin/python3
"""Usage: check_install.py <build folder>

Installs the build into a folder of its own, without the sandbox's panel, and starts the installed program there,
offscreen and with a home of its own, until it draws its first frame. Its library must come from the installed tree.
"""
import os
import pathlib
import subprocess
import sys
import tempfile


def main(build):
    with tempfile.TemporaryDirectory(prefix="veltora-install-") as folder:
        root = pathlib.Path(folder)
        tree = root / "tree"
        subprocess.run(["cmake", "--install", build, "--prefix", tree], check=True, stdout=subprocess.DEVNULL)
        installed = {path.name for path in (tree / "bin").iterdir()}
        expected = {"Veltora", "veltoraCore", "veltoraScript", "tools"}
        assert expected <= installed, f"missing from the tree: {sorted(expected - installed)}"
        assert "veltoraPanel" not in installed, "the sandbox's panel was installed"

        home = root / "home"
        runtime = home / "run"
        runtime.mkdir(parents=True, mode=0o700)
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("XDG_", "LD_", "DBUS_"))}
        environment.update(HOME=str(home), XDG_DATA_HOME=str(home / "data"), XDG_CONFIG_HOME=str(home / "config"),
                           XDG_CACHE_HOME=str(home / "cache"), XDG_RUNTIME_DIR=str(runtime),
                           QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software",
                           # Qt's own line for each frame that it renders.
                           QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true")
        program = subprocess.Popen([tree / "bin" / "Veltora"], env=environment, cwd=root,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            log = []
            for line in program.stderr:
                if b"rame rendered" in line:
                    break
                log.append(line.decode(errors="replace"))
            else:
                raise AssertionError("the installed program ended before its first frame:\n" + "".join(log))
            maps = pathlib.Path(f"/proc/{program.pid}/maps").read_text()
            libraries = {line.split()[-1] for line in maps.splitlines() if "libApp" in line}
            assert libraries and all(path.startswith(str(tree)) for path in libraries), \
                f"its library came from elsewhere: {sorted(libraries)}"
        finally:
            program.terminate()
            program.wait(timeout=60)
    print("The installed tree runs on its own.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
