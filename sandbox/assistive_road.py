"""What a screen reader gets from the real program over AT-SPI, which Qt's own bridge passes on or drops: the code
editor's text in characters, an expander's change heard, a disabled slider with nothing to do, and what a sheet
covers out of sight."""
import re
import time

import main_road


def assistive_steps(sandbox, user, log):
    from gi.repository import GLib
    atspi = user.atspi
    heard = []
    atspi.Registry.registerEventListener(lambda event: heard.append((event.type, event.detail1)),
                                         "object:state-changed:expanded")

    def hear(what, condition):
        """Lets the events that have come in be told, until the condition holds."""
        def told():
            while GLib.MainContext.default().iteration(False):
                pass
            return condition()
        return main_road.wait_for(what, told)

    def tab_to(pattern):
        """Tab until the focus is on it: a long page shows only what is in view."""
        for _ in range(80):
            if (name := user.focused()) and re.fullmatch(pattern, name):
                return
            user.key("Tab")
            time.sleep(0.05)
        raise AssertionError(f"Tab never reaches {pattern}")

    def states(node):
        node.clear_cache()
        return node.getState()

    panel = sandbox.panel
    program = sandbox.start_program(stdout=log, stderr=log)
    user.find("Welcome back")
    user.fill("Email", panel["email"])
    user.fill("Password", panel["password"])
    user.press("Sign in")
    user.find("Maintenance on Sunday night")
    # The home page lies under the pop-up notice, and is out of sight until it closes.
    assert not [name for name, _ in user.shown() if name == "Quick connect"], "the home page shows under the notice"
    yield "covered-home"
    user.press("Close")
    user.find("Quick connect")
    user.press("Sync")
    user.find("Not connected")

    # A read-only editor of a profile with flags in its node names: its text in characters, and no edits offered.
    user.press("Settings")
    user.press("Profiles")
    user.press("More .*")
    user.press("Preview")
    editor = user.find("Code editor: .*")
    text = editor.queryText()
    whole = text.getText(0, -1)
    flag = next(offset for offset, character in enumerate(whole) if 0x1F1E6 <= ord(character) <= 0x1F1FF)
    assert text.characterCount == len(whole), f"{text.characterCount} characters counted, {len(whole)} read"
    assert text.getText(flag, flag + 2) == whole[flag:flag + 2], "a flag reads otherwise by offset than in the text"
    word = re.search(r"[A-Z][a-z]+ [A-Z][a-z]+ \d\d", whole[flag:])
    at = flag + word.start()
    assert text.getText(at, at + len(word.group())) == word.group(), f"the text at {at} is not {word.group()!r}"
    assert "EditableText" not in editor.get_interfaces(), "a read-only editor offers edits"
    yield "profile-preview"
    user.key("Escape")
    user.find("Add Profile")
    user.key("Escape")

    # A disabled slider offers nothing to do.
    user.press("Theme")
    tab_to("Text Scaling")
    slider = user.find("Text Scaling .*")
    assert not states(slider).contains(atspi.STATE_ENABLED), "the text size slider is enabled while scaling is off"
    actions = slider.queryAction() if "Action" in slider.get_interfaces() else None
    names = [actions.getName(index) for index in range(actions.nActions)] if actions else []
    assert not names, f"a disabled slider offers {names}"
    yield "disabled-slider"
    user.key("Escape")

    # An expander's change is heard as it happens, as a reader that keeps what it read needs.
    tab_to("Basic configuration.*")
    user.key("Return")
    tab_to("Port.*")
    user.key("Return")
    expander = user.find("Expand")
    assert states(expander).contains(atspi.STATE_EXPANDABLE), "the ports' expander is not expandable"
    heard.clear()
    expander.queryAction().doAction(0)
    hear("the expander's change heard", lambda: ("object:state-changed:expanded", 1) in heard)
    assert states(expander).contains(atspi.STATE_EXPANDED), "the expander reads collapsed after it opened"
    yield "expander-heard"

    program.terminate()
    assert program.wait(30) == 0, "the exit status is not 0"
