#!/usr/bin/python3
"""Usage: run.py <folder of the programs> [--walk [--keyboard | --assistive]] [--nodes N]

Starts the real Veltora against the stand-in panel, core and system tools, in a home directory that is thrown away.
With --walk, or without a display, it walks the main road unattended under Xvfb, and fails if a step does; with
--keyboard it walks it by keyboard alone, and with --assistive it checks what a screen reader reads over AT-SPI. With
--nodes the subscription holds N nodes, the named ones and more.
"""
import contextlib
import json
import os
import pathlib
import signal
import socket
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
PRIVATE_BUS = "VELTORA_SANDBOX_PRIVATE_BUS"


def has_keyring():
    ask = ("dbus-send --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
           "org.freedesktop.Secret.Service.ReadAlias string:default")
    return b"/collection/" in subprocess.run(ask.split(), capture_output=True).stdout


def free_port():
    with socket.create_server(("127.0.0.1", 0)) as server:
        return server.getsockname()[1]


class Sandbox:
    def __init__(self, stack, programs):
        self.stack = stack
        self.programs = programs
        self.root = pathlib.Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="veltora-")))
        self.port = free_port()
        self.panel = None

    def spawn(self, *command, **options):
        """The process ends with the sandbox."""
        process = self.stack.enter_context(subprocess.Popen(command, **options))
        self.stack.callback(process.terminate)
        return process

    def start_keyring(self):
        private = {**os.environ, "HOME": str(self.root), "XDG_DATA_HOME": str(self.root / "keyring")}
        with self.spawn("gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets", env=private,
                        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).stdin as password:
            password.write(b"sandbox")
        # Asking the service itself too early would have the bus start a second, locked one.
        subprocess.run("gdbus wait --session --timeout 30 org.freedesktop.secrets".split(), check=True)

    def start_panel(self, *options):
        self.panel_process = self.spawn(self.programs / "veltoraPanel", *options, stdout=subprocess.PIPE)
        self.panel = json.loads(self.panel_process.stdout.readline())
        local = {} if "--internet" in options else {"testUrl": self.panel["latencyTestUrl"]}
        settings = {"developerMode": True, **local}
        config = {"appSettingProps": settings, "patchClashConfig": {"mixed-port": self.port}}
        (self.root / "veltora").mkdir()
        (self.root / "veltora/preferences.json").write_text(json.dumps(
            {"version": 2, "config": json.dumps(config), "xboard_remote_config_v1": self.panel["siteConfig"]}))

    def stop_panel(self):
        """The authorisations that the panel was sent."""
        self.panel_process.terminate()
        said = json.loads(self.panel_process.stdout.readline())
        self.panel_process.wait(30)
        return said["authorisations"]

    def start_program(self, **options):
        folders = {f"XDG_{kind}_HOME": str(self.root) for kind in ("DATA", "CONFIG")}
        return self.spawn(self.programs / "Veltora", **options, env={
            **os.environ, **folders, "XDG_CACHE_HOME": str(self.root / "cache"),
            "SSL_CERT_FILE": self.panel["certificate"], "VELTORA_SANDBOX_TOOLS_STATE": str(self.root / "tools.json"),
            # The web view's own sandbox refuses to run as root.
            **({"QTWEBENGINE_DISABLE_SANDBOX": "1"} if os.geteuid() == 0 else {})})

    def curl(self, url):
        return ["curl", "--silent", "--fail", "--noproxy", "", "--proxy", f"http://127.0.0.1:{self.port}", url]


def panel_options():
    """The panel's own options, with their values: --nodes N, --notices N."""
    return [word for option in ("--nodes", "--notices") if option in sys.argv
            for word in (option, sys.argv[sys.argv.index(option) + 1])]


def main():
    programs = pathlib.Path(sys.argv[1]).resolve()
    walks = "--walk" in sys.argv or not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"))
    if PRIVATE_BUS not in os.environ and (walks or not has_keyring()):
        with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as runtime:
            hidden = ("DISPLAY", "WAYLAND_DISPLAY") if walks else ()
            environment = {name: value for name, value in os.environ.items() if name not in hidden}
            environment |= {PRIVATE_BUS: "1"} | ({"XDG_RUNTIME_DIR": runtime} if walks else {})
            signal.signal(signal.SIGINT, lambda *_: None)
            return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv], env=environment).returncode

    # Not as a KeyboardInterrupt, after which Python does not wait for the processes to end.
    for request in (signal.SIGINT, signal.SIGTERM):
        signal.signal(request, lambda number, _: sys.exit(128 + number))
    with contextlib.ExitStack() as stack:
        sandbox = Sandbox(stack, programs)
        if PRIVATE_BUS in os.environ:
            sandbox.start_keyring()
        if walks:
            import assistive_road
            import main_road
            sandbox.start_panel(*panel_options())
            roads = {"--keyboard": main_road.keyboard_steps, "--assistive": assistive_road.assistive_steps,
                     "--hosts": main_road.hosts_steps, "--lists": main_road.lists_steps}
            road = next((road for option, road in roads.items() if option in sys.argv), main_road.steps)
            return main_road.walk(sandbox, programs.parent / "screenshots", road)

        sandbox.start_panel("--internet", *panel_options())
        print(f"Sign in as {sandbox.panel['email']} with the password {sandbox.panel['password']}, press Sync and\n"
              f"Quick connect, and try:  curl --proxy http://127.0.0.1:{sandbox.port} https://example.com", flush=True)
        return sandbox.start_program().wait()


if __name__ == "__main__":
    sys.exit(main())
