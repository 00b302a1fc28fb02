"""The main road, walked from outside: things are found by their accessible names, and get real clicks and keys."""
import json
import os
import re
import struct
import subprocess
import time
import zlib

WIDTH, HEIGHT = 680, 580


def wait_for(what, condition):
    deadline = time.monotonic() + 40
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"never happened: {what}")
        time.sleep(0.05)
    return result


class User:
    def __init__(self, sandbox, pictures):
        server = sandbox.spawn("Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp",
                               "-noreset", "-nocursor", "-fbdir", sandbox.root, stdout=subprocess.PIPE)
        os.environ.update(DISPLAY=":" + server.stdout.readline().decode().strip(), QT_QPA_PLATFORM="xcb",
                          QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8", LANGUAGE="en")
        import pyatspi  # It connects to the display as it is imported.
        self.atspi = pyatspi
        self.screen = sandbox.root / "Xvfb_screen0"
        self.pictures = pictures

    def shown(self, parent=None):
        from gi.repository import GLib
        try:
            for node in parent if parent is not None else self.atspi.Registry.getDesktop(0):
                if node is not None:
                    node.clear_cache()
                    if parent is None or node.getState().contains(self.atspi.STATE_SHOWING):
                        yield node.name, node
                        yield from self.shown(node)
        except (GLib.Error, IndexError):
            return  # The tree has changed meanwhile; the caller looks again.

    def find(self, pattern):
        """The topmost thing whose whole name matches: not a tooltip, which repeats the name of what it is about."""
        return wait_for(pattern, lambda: [node for name, node in self.shown() if re.fullmatch(pattern, name)
                                          and self.atspi.ROLE_TOOL_TIP not in (node.getRole(), node.parent.getRole())])[-1]

    def press(self, pattern):
        self.find(pattern).queryAction().doAction(0)

    def fill(self, field, text):
        box = self.find(field).queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1",
                        "key", "ctrl+a", "type", "--file", "-"], input=text.encode(), check=True)

    def hover(self, pattern, *then):
        box = self.find(pattern).queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), *then],
                       check=True)

    def click(self, pattern):
        self.hover(pattern, "click", "1")

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--file", "-"], input=text.encode(), check=True)

    def focused(self):
        """The name of the innermost thing that has the focus."""
        names = [name for name, node in self.shown() if node.getState().contains(self.atspi.STATE_FOCUSED)]
        return names[-1] if names else None

    def focused_outside(self, name):
        """The name of what has the focus, if it lies outside everything of that name; else None."""
        focused = [node for _, node in self.shown() if node.getState().contains(self.atspi.STATE_FOCUSED)]
        if not focused:
            return None
        above = focused[-1].parent
        while above is not None:
            if above.name == name:
                return None
            above = above.parent
        return focused[-1].name

    def tab_to(self, pattern):
        """Moves the focus with Tab alone until it is on the thing whose whole name matches."""
        self.find(pattern)
        for _ in range(80):
            if (name := self.focused()) and re.fullmatch(pattern, name):
                return
            self.key("Tab")
        raise AssertionError(f"Tab never reaches {pattern}")

    def photograph(self, name):
        """Waits a little for the picture to stand still, and saves it."""
        dump = None
        for _ in range(10):
            previous, dump = dump, self.screen.read_bytes()[-4 * WIDTH * HEIGHT:]
            if dump == previous:
                break
            time.sleep(0.15)
        pixels = bytearray(3 * WIDTH * HEIGHT)
        pixels[0::3], pixels[1::3], pixels[2::3] = dump[2::4], dump[1::4], dump[0::4]
        rows = b"".join(b"\0" + pixels[start:start + 3 * WIDTH] for start in range(0, len(pixels), 3 * WIDTH))
        chunks = (b"IHDR" + struct.pack(">II5B", WIDTH, HEIGHT, 8, 2, 0, 0, 0), b"IDAT" + zlib.compress(rows), b"IEND")
        self.pictures.mkdir(exist_ok=True)
        (self.pictures / f"road-{name}.png").write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
            struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks))


def steps(sandbox, user, log):
    panel = sandbox.panel
    node, address = list(panel["exitAddresses"].items())[2]
    node_name = ".*" + re.escape(node.split(" ", 1)[1])

    def is_system_proxy_on():
        return any(service["socks"]["enabled"] for service in json.loads(tools.read_text())["services"])

    def leaves_through_node():
        return subprocess.run(sandbox.curl(panel["addressUrl"]), capture_output=True).stdout.decode() == address

    def quit_program():
        program.terminate()
        assert program.wait(30) == 0, "the exit status is not 0"
        assert not is_system_proxy_on(), "the system proxy is still on"

    tools = sandbox.root / "tools.json"
    program = sandbox.start_program(stdout=log, stderr=log)
    user.find("Welcome back")
    yield "start"

    user.fill("Email", panel["email"])
    user.fill("Password", "not-the-password")
    user.key("Return")
    user.find("Incorrect email or password")
    yield "wrong-password"

    user.fill("Password", panel["password"])
    user.press("Sign in")
    user.find("Maintenance on Sunday night")
    yield "sign-in"

    # The panel's pop-up notice, which stands in front of the home page until it is closed.
    user.press("Close")
    user.find("Quick connect")

    user.press("Sync")
    user.find("Not connected")
    yield "sync"

    user.press("Node selection")
    user.press("Delay Test")
    user.find(r"\d+ms")
    yield "latency-test"

    user.press("(?!Delay)" + node_name)
    user.key("Escape")
    yield "node-choice"

    user.press("Quick connect")
    user.find("Network connected")
    wait_for("the system proxy is on", is_system_proxy_on)
    wait_for(f"curl leaves through {node}", leaves_through_node)
    yield "connect"

    def speed_moves():
        subprocess.run(sandbox.curl(panel["downloadUrl"]), stdout=subprocess.DEVNULL, check=True)
        return any(re.search(r"↓ [\d.]+[KMG]B/s", name) for name, _ in user.shown())

    wait_for("the messages have gone", lambda: not any(name == "Nodes updated" for name, _ in user.shown()))
    wait_for("the speed moves", speed_moves)
    yield "speed"

    user.press("Disconnect")
    user.find("Not connected")
    wait_for("the system proxy is off", lambda: not is_system_proxy_on())
    yield "disconnect"

    quit_program()
    program = sandbox.start_program(stdout=log, stderr=log)
    # The pop-up notice comes again, as it was closed and not muted, and the home page is out of sight behind it.
    user.find("Maintenance on Sunday night")
    user.press("Close")
    user.find("Not connected")
    user.find(node_name)
    user.press("Quick connect")
    wait_for(f"curl still leaves through {node}", leaves_through_node)
    yield "restart"

    quit_program()


def authorisations(sent):
    """Each as it was sent, and its token alone."""
    return [form for each in sent for form in (each, each.split()[-1])]


def keyboard_steps(sandbox, user, log):
    """The main road once more, by keyboard alone."""
    panel = sandbox.panel
    node, address = list(panel["exitAddresses"].items())[2]
    node_name = ".*" + re.escape(node.split(" ", 1)[1])
    program = sandbox.start_program(stdout=log, stderr=log)

    user.tab_to("Email")
    user.type(panel["email"])
    user.key("Tab")
    user.type(panel["password"])
    user.key("Return")
    user.find("Maintenance on Sunday night")
    yield "keys-sign-in"

    # Whatever closes by keyboard leaves the focus on the first control of what is shown, not on nothing or the pages.
    user.tab_to("Close")
    user.key("space")
    first = wait_for("the focus on the home page", lambda: user.focused_outside("Pages"))
    yield "keys-notice-closed"
    user.key("Tab")
    wait_for(f"Tab going on from {first}", lambda: user.focused_outside("Pages") not in (None, first))

    user.tab_to("Sync")
    user.key("space")
    user.find("Not connected")
    user.tab_to("Node selection")
    user.key("space")
    user.tab_to("(?!Delay)" + node_name)
    user.key("space")
    user.key("Escape")
    yield "keys-node-choice"

    # A sheet closed by Escape hands the focus back to what opened it.
    user.tab_to("Features")
    user.key("space")
    user.find("TUN")
    user.key("Escape")
    wait_for("the features gone", lambda: not any(name == "TUN" for name, _ in user.shown()))
    wait_for("the focus back on Features", lambda: user.focused() == "Features")
    yield "keys-features-closed"

    user.tab_to("Quick connect")
    user.key("space")
    user.find("Network connected")
    wait_for(f"curl leaves through {node}", lambda: subprocess.run(
        sandbox.curl(panel["addressUrl"]), capture_output=True).stdout.decode() == address)
    yield "keys-connect"

    user.tab_to("Disconnect")
    user.key("space")
    user.find("Not connected")
    yield "keys-disconnect"

    program.terminate()
    assert program.wait(30) == 0, "the exit status is not 0"


def start_signed_in(sandbox, user, log):
    """The program, signed in, with the panel's pop-up notice closed."""
    program = sandbox.start_program(stdout=log, stderr=log)
    user.fill("Email", sandbox.panel["email"])
    user.fill("Password", sandbox.panel["password"])
    user.press("Sign in")
    user.find("Maintenance on Sunday night")
    user.press("Close")
    return program


def hosts_steps(sandbox, user, log):
    """Hosts added in the settings and kept by each way back and by a quit, through a restart."""
    config = sandbox.root / "veltora" / "config.yaml"
    program = start_signed_in(sandbox, user, log)
    user.press("Sync")
    user.find("Not connected")

    user.click("Settings")
    user.find("Language")
    subprocess.run(["xdotool", "mousemove", "400", "400", "click", "--repeat", "10", "5"], check=True)
    user.click("Basic configuration")
    # One host added by the pointer and left by a click, one by the keyboard and left by assistive technology's press.
    for host, by_keyboard, leave in (("a.test", False, user.click), ("b.test", True, user.press)):
        if by_keyboard:
            user.tab_to("Hosts")
            user.key("space")
            user.tab_to("Add")
            user.key("space")
            user.find("Key")
            user.type(host)
            user.key("Tab")
            user.type("1.1.1.1, 2.2.2.2")
            user.key("Return")
        else:
            user.click("Hosts")
            user.click("Add")
            user.fill("Key", host)
            user.fill("Value", "1.1.1.1, 2.2.2.2")
            user.click("Confirm")
        user.find(host)
        # With its tooltip shown, as when the pointer rests on it.
        user.hover("Back")
        wait_for("the tooltip of Back", lambda: any(node.getRole() == user.atspi.ROLE_TOOL_TIP
                                                    for name, node in user.shown()))
        leave("Back")
        wait_for("the hosts page gone", lambda: not any(name == "Add" for name, _ in user.shown()))
    # And one that the page still holds as the program quits.
    user.click("Hosts")
    user.click("Add")
    user.fill("Key", "c.test")
    user.fill("Value", "3.3.3.3")
    user.click("Confirm")
    user.find("c.test")
    yield "hosts"

    program.terminate()
    assert program.wait(30) == 0, "the exit status is not 0"
    config.unlink(missing_ok=True)
    program = sandbox.start_program(stdout=log, stderr=log)
    wait_for("config.yaml with the three hosts", lambda: config.exists() and all(
        f"{host}:" in config.read_text() for host in ("a.test", "b.test", "c.test")))
    yield "hosts-restart"
    program.terminate()
    assert program.wait(30) == 0, "the exit status is not 0"


def lists_steps(sandbox, user, log):
    """The announcements scrolled to their end and back: assistive technology meets the notices as they are drawn, and
    Tab goes from Refresh to the first."""
    program = start_signed_in(sandbox, user, log)
    user.press("Announcements")
    user.find("Refresh")

    def cards():
        """The notices of the list that are shown, each by its button, in the order of the list's children."""
        shown = [node for _, node in user.shown() if node.getRole() == user.atspi.ROLE_LIST]
        return [child for child in shown[-1] if child is not None and child.getRole() == user.atspi.ROLE_PUSH_BUTTON
                and child.getState().contains(user.atspi.STATE_SHOWING)]

    def top(node):
        return node.queryComponent().getExtents(user.atspi.DESKTOP_COORDS).y

    def stands_still():
        before = [top(row) for row in cards()]
        time.sleep(0.2)
        return before == [top(row) for row in cards()]

    box = user.find("Refresh").queryComponent().getExtents(user.atspi.DESKTOP_COORDS)
    for button in ("5", "4"):
        subprocess.run(["xdotool", "mousemove", str(box.x), str(box.y + 200), "click", "--repeat", "60", "--delay", "20",
                        button], check=True)
        wait_for("the list to stand still", stands_still)
    rows = cards()
    assert [top(row) for row in rows] == sorted(top(row) for row in rows), \
        f"the notices come out of order: {[(row.name, top(row)) for row in rows]}"
    user.tab_to("Refresh")
    user.key("Tab")
    wait_for(f"Tab from Refresh on {rows[0].name}", lambda: user.focused() == rows[0].name)
    yield "announcements-scrolled"
    program.terminate()
    assert program.wait(30) == 0, "the exit status is not 0"


def written_logs(sandbox):
    """What the program printed, its preferences, and every log that it or its core wrote."""
    home = sandbox.root / "veltora"
    logs = [path for path in sandbox.root.rglob("*") if path.is_file() and ".log" in path.name]
    return [sandbox.root / "log.txt", home / "preferences.json", *logs]


def walk(sandbox, pictures, road):
    """Walks `road`, which yields the name of each step that it has taken."""
    user = User(sandbox, pictures)
    log_path = sandbox.root / "log.txt"
    try:
        with log_path.open("w") as log:
            for number, step in enumerate(road(sandbox, user, log), 1):
                user.photograph(f"{number:02}-{step}")
                print(f"{number:2}. {step}, the focus on {user.focused()!r}", flush=True)
        secrets = [sandbox.panel["password"], sandbox.panel["subscriptionUrl"].split("=")[-1], *authorisations(sandbox.stop_panel())]
        assert len(secrets) > 2, "the panel was sent no authorisation"
        # Anything but the program's own lines and the stack traces of its failures is a warning of Qt's or QML's.
        strays = [line for line in log_path.read_text().splitlines() if not re.match(r"\[[A-Z]+\] |#\d+ |$", line)]
        assert not strays, f"the program warned: {strays[:5]}"
        for path in written_logs(sandbox):
            text = path.read_text(errors="replace")
            assert "exception: " not in text, f"{path.name} tells of an exception"
            for secret in secrets:
                assert secret not in text, f"{path.name} holds a password, an authorisation or a subscription token"
    except Exception:
        user.photograph("failure")
        print("On the screen:", [name for name, _ in user.shown()], log_path.read_text(), sep="\n")
        raise
    print(f"The main road is open. The pictures are in {pictures}.")
    return 0
