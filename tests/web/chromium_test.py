#!/usr/bin/python3
"""The page in headless Chromium, driven from outside through WebDriver with
real input events, as a user would: served and opened as a file, without
JavaScript and without WebAssembly, a click before the page's code is
ready; keys compose and re-title exactly, CLEAN, both panels and the colour
input, the menus and their keyboard use (Alt alone, never Shift+Alt), the
usage-help window and About as windows (dragged, over each other, the focus
given back), what the live region says, a phone's width, and a load with no
failed request, no console error, no request to another origin and nothing
stored.

    chromium_test.py SITE-FOLDER
"""

import json
import os
import sys
import tempfile
import threading

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_harness import Failure, Site, chromium_page, expect, wait_for

NBSP = "\u00a0"


def compose_and_title(page):
    expect(page.title() == f"tIPOR{NBSP}3.0{NBSP}BY{NBSP}MIRNEL", f"the page starts titled {page.title()!r}")
    expect(page.focused() == "Command1", f"the focus starts on {page.focused()!r}, not Й")
    page.click("Command1")   # Й
    wait_for("the title after Й", lambda: page.title() == "q")
    page.click("Command14")  # the space key
    wait_for("the keystrokes after the space key", lambda: page.text("Label3") == "q  ")
    page.click("Command38")  # Я
    wait_for("the keystrokes after Я", lambda: page.text("Label3") == "q  z")
    expect(page.text("Label2") == "Й Я", f"the composed text reads {page.text('Label2')!r}")
    title = page.driver.execute_script("return document.title")
    expect(title == f"q{NBSP}{NBSP}z" and page.title() == title, f"the title reads {title!r}, {page.title()!r}")
    page.click("Command20")  # Ж
    page.click("Command29")  # the full stop
    wait_for("the keystrokes after Ж and the full stop", lambda: page.text("Label3") == "q  z;/")
    print("ok: keys compose Cyrillic and the keystrokes, and the title keeps both spaces of the space key")


def live_region(page):
    """One polite region says what each click did; the texts are no live regions."""
    for key, words in (("Command20", "Ж, ;"), ("Command14", "пробел, пробел пробел"), ("Command29", "., /")):
        page.click(key)
        wait_for(f"the words for {key}", lambda: page.text("announcer") == words)
    regions = page.driver.execute_script(
        "return [...document.querySelectorAll('[aria-live]')].map(e => e.id + ':' + e.getAttribute('aria-live'))")
    expect(regions == ["announcer:polite"], f"the live regions are {regions}")
    print("ok: one polite live region says the key and what to type, as 'Ж, ;'")


def clean(page):
    page.click("Command40")  # CLEAN
    wait_for("the texts after CLEAN", lambda: page.text("Label2") == "" and page.text("Label3") == "")
    expect(page.title() == "", f"CLEAN left the title {page.title()!r}")
    print("ok: CLEAN empties both texts and the title")


def panels(page):
    before = page.background("Form1Client")
    page.click("Command41")  # COLOR
    wait_for("the colour panel", lambda: page.shown("Frame3"))
    expect("Frame3" in page.on_top("Command1"), "the colour panel does not lie over the keys")
    page.click("Command39")  # ИЗМЕНИТЬ: the browser's chooser opens, and nothing is chosen
    expect(page.background("Form1Client") == before, "opening the chooser changed the background")
    # The browser's chooser answers outside the page; its answer reaches the
    # page as the input's change.
    page.driver.execute_script("""
        const input = document.getElementById('CommonDialog1');
        input.value = '#ff0000';
        input.dispatchEvent(new Event('input', {bubbles: true}));
        input.dispatchEvent(new Event('change', {bubbles: true}));""")
    wait_for("the chosen background", lambda: page.background("Form1Client") == "rgb(255, 0, 0)")
    expect(page.background("Shape1") == "rgb(255, 0, 0)", "the sample did not take the chosen colour")
    expect(page.shown("Frame3"), "choosing a colour closed the panel")
    page.click("Command42")  # ЗАКРЫТЬ
    wait_for("the colour panel closed", lambda: not page.shown("Frame3"))
    expect(page.background("Form1Client") == "rgb(255, 0, 0)", "closing the panel dropped the colour")
    expect(page.focused() == "Command41", f"closing the panel left the focus on {page.focused()!r}, not COLOR")
    print("ok: COLOR shows the panel, the colour input sets background and sample, ЗАКРЫТЬ hides it and "
          "gives the focus back to COLOR")


def menus(page):
    page.driver.execute_script("document.getElementById('Command7').focus()")
    page.click("mnuHelp")
    wait_for("the Help menu", lambda: page.shown("mnu1"))
    page.click("mnu1")  # What a...?
    wait_for("the font-help panel", lambda: page.shown("Frame4"))
    expect(not page.shown("mnu1"), "the menu stayed open after its item")
    page.click("mnuMMN")
    page.click("mnu4")  # Color
    wait_for("the colour panel", lambda: page.shown("Frame3"))
    expect("Frame3" in page.on_top("Command1"), "the font-help panel lies over the colour panel")
    page.click("Command42")
    wait_for("the font-help panel again", lambda: "Frame4" in page.on_top("Command1"))
    page.click("Command43")  # the font-help panel's own button
    wait_for("the font-help panel closed", lambda: not page.shown("Frame4"))
    expect(page.focused() == "Command7", f"the panels closed leave the focus on {page.focused()!r}, not Ш")
    page.click("Command1")
    page.click("mnuMMN")
    page.click("mnu6")  # Clean
    wait_for("the texts after Clean", lambda: page.text("Label3") == "")
    print("ok: the menus' items open both panels (colour over font help), Clean clears, and the focus "
          "goes back where it was")


def drag(page, id_, dx, dy, touch=False):
    """Drags the window ID_ by its title bar, with the mouse or a finger."""
    bar = page.driver.find_element(By.CSS_SELECTOR, f"#{id_} .titlebar span")
    if not touch:
        ActionChains(page.driver).click_and_hold(bar).move_by_offset(dx // 2, dy // 2).move_by_offset(
            dx - dx // 2, dy - dy // 2).release().perform()
        return
    r = page.driver.execute_script("return arguments[0].getBoundingClientRect()", bar)
    x, y = r["left"] + 10, r["top"] + r["height"] / 2
    for kind, px, py in (("touchStart", x, y), ("touchMove", x + dx / 2, y + dy / 2),
                         ("touchMove", x + dx, y + dy), ("touchEnd", x + dx, y + dy)):
        points = [] if kind == "touchEnd" else [{"x": px, "y": py}]
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def click_at(page, x, y):
    actions = ActionBuilder(page.driver)
    actions.pointer_action.move_to_location(int(x), int(y))
    actions.pointer_action.click()
    actions.perform()


def corner(page, id_):
    return [round(v) for v in page.driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect(); return [r.left, r.top]", id_)]


def secondary_windows(page):
    page.driver.execute_script("document.getElementById('Command5').focus()")
    page.click("mnuHelp")
    page.click("mnu2")  # Proga
    wait_for("the usage-help window", lambda: page.shown("Form2"))
    expect("Вот и всЕ!" in page.text("Form2_Label6"), "the usage-help text is not shown in Cyrillic")
    expect(page.focused() == "Form2_Command1", f"the usage-help window opened with the focus on {page.focused()!r}")
    start = corner(page, "Form2")
    drag(page, "Form2", 60, 40)
    moved = corner(page, "Form2")
    expect(moved == [start[0] + 60, start[1] + 40], f"dragged by 60, 40 from {start} the window lies at {moved}")
    drag(page, "Form2", -40, -30, touch=True)
    wait_for("the window dragged by touch", lambda: corner(page, "Form2") == [moved[0] - 40, moved[1] - 30])
    # The pointer stays on the page; the window would go past its corner.
    here = corner(page, "Form2")
    drag(page, "Form2", -(here[0] + 20), -(here[1] + 8))
    expect(corner(page, "Form2") == [0, 0], f"dragged past the page's corner the window lies at {corner(page, 'Form2')}")
    drag(page, "Form2", 100, 100)
    kept = corner(page, "Form2")

    # About by the mouse over the usage-help window: the menus lie above the windows.
    page.click("mnuHelp")
    expect("mnu3" in page.on_top("mnu3"), f"the open menu lies under {page.on_top('mnu3')}")
    page.click("mnu3")  # About
    wait_for("the About dialog", lambda: page.shown("frmAbout"))
    expect(page.focused() == "frmAbout_cmdOK", f"About opened with the focus on {page.focused()!r}")
    place = page.driver.execute_script(
        "const r = document.getElementById('frmAboutClient').getBoundingClientRect(); return [r.left, r.top]")
    expect([round(v) for v in place] == [156, 129], f"About's client area opened at {place}, not 156, 129")
    expect(page.text("frmAbout_lblTitle") == "Tipor3" and page.text("frmAbout_lblVersion") == "Version 3.0.0",
           f"About reads {page.text('frmAbout_lblTitle')!r}, {page.text('frmAbout_lblVersion')!r}")
    overlap = page.driver.execute_script("""
        const a = document.getElementById('frmAbout').getBoundingClientRect();
        const b = document.getElementById('Form2').getBoundingClientRect();
        return [(Math.max(a.left, b.left) + Math.min(a.right, b.right)) / 2,
                (Math.max(a.top, b.top) + Math.min(a.bottom, b.bottom)) / 2];""")
    expect(page.window_at(*overlap) == "frmAbout", "About did not open over the usage-help window")
    click_at(page, *page.visible_point("Form2"))
    wait_for("the usage-help window brought to the front", lambda: page.window_at(*overlap) == "Form2")
    click_at(page, *page.visible_point("frmAbout"))
    wait_for("About brought to the front", lambda: page.window_at(*overlap) == "frmAbout")
    page.keys(Keys.ESCAPE)
    expect(page.shown("frmAbout"), "Escape closed About")
    page.driver.execute_script("document.getElementById('frmAbout_cmdOK').focus()")
    page.keys(Keys.ENTER)
    wait_for("About closed by Enter", lambda: not page.shown("frmAbout"))
    # About was opened from the usage-help window, whose OK had the focus.
    expect(page.focused() == "Form2_Command1", f"About's OK gave the focus to {page.focused()!r}, not to "
           "the usage-help window's OK")

    page.click("Form2_Command1")  # OK: put away where it is
    wait_for("the usage-help window hidden", lambda: not page.shown("Form2"))
    expect(page.focused() == "Command5", f"the usage-help window's OK gave the focus to {page.focused()!r}")
    page.click("mnuHelp")
    page.click("mnu2")
    wait_for("the usage-help window again", lambda: page.shown("Form2"))
    expect(corner(page, "Form2") == kept, f"OK and Proga showed the window at {corner(page, 'Form2')}, not {kept}")
    page.click("Form2_close")
    wait_for("the usage-help window closed", lambda: not page.shown("Form2"))
    expect(page.focused() == "Command5", f"the close box gave the focus to {page.focused()!r}")
    page.click("mnuHelp")
    page.click("mnu2")
    wait_for("a new usage-help window", lambda: page.shown("Form2"))
    expect(corner(page, "Form2") != kept, "the close box only hid the usage-help window: it kept its place")
    page.click("Form2_close")

    page.click("mnuHelp")
    page.click("mnu3")
    wait_for("About", lambda: page.shown("frmAbout"))
    drag(page, "frmAbout", 50, 50)
    page.click("mnuHelp")
    page.click("mnu3")
    count = page.driver.execute_script("return document.querySelectorAll('dialog[open]').length")
    expect(count == 1, f"About twice shows {count} windows")
    page.click("frmAbout_close")
    page.click("mnuHelp")
    page.click("mnu3")
    wait_for("a new About", lambda: page.shown("frmAbout"))
    place = page.driver.execute_script(
        "const r = document.getElementById('frmAboutClient').getBoundingClientRect(); return [r.left, r.top]")
    expect([round(v) for v in place] == [156, 129], f"a new About opened at {place}, not at its place")
    page.click("frmAbout_cmdOK")
    wait_for("About closed by OK", lambda: not page.shown("frmAbout"))
    print("ok: the usage-help window and About move by their title bars (mouse and touch) within the page, come "
          "to the front when clicked, open under the menus, and give the focus back when they close")


def menu_keyboard(page):
    page.driver.execute_script("document.getElementById('Command5').focus()")
    page.keys(Keys.F10)
    wait_for("F10 selecting the menu bar", lambda: page.focused() == "mnuMMN")
    expect(not page.shown("mnu6"), "F10 opened a menu")
    page.keys(Keys.ARROW_DOWN)
    wait_for("Down opening Main Menu", lambda: page.focused() == "mnu6")
    page.keys(Keys.ARROW_DOWN)
    expect(page.focused() == "mnu4", f"Down in the menu went to {page.focused()!r}")
    page.keys(Keys.ARROW_RIGHT)
    wait_for("Right opening Help", lambda: page.focused() == "mnu1")
    page.keys(Keys.ESCAPE)
    wait_for("Escape closing the menu", lambda: page.focused() == "mnuHelp" and not page.shown("mnu1"))
    page.keys(Keys.ESCAPE)
    wait_for("Escape leaving the menu bar", lambda: page.focused() == "Command5")
    page.alt_alone()
    wait_for("Alt alone selecting the menu bar", lambda: page.focused() == "mnuMMN")
    page.keys(Keys.ENTER)
    wait_for("Enter opening Main Menu", lambda: page.focused() == "mnu6")
    page.keys(Keys.ENTER)  # Clean
    wait_for("Clean from the keyboard closing the menu", lambda: not page.shown("mnu6"))
    page.alt_alone()
    page.alt_alone()
    wait_for("Alt again leaving the menu bar", lambda: page.focused() == "Command5")
    # The chords that switch the input language select nothing, whichever key is let go first.
    for first, second, release_first in ((Keys.SHIFT, Keys.ALT, Keys.ALT), (Keys.SHIFT, Keys.ALT, Keys.SHIFT),
                                         (Keys.ALT, Keys.SHIFT, Keys.ALT), (Keys.ALT, Keys.SHIFT, Keys.SHIFT),
                                         (Keys.CONTROL, Keys.ALT, Keys.ALT), (Keys.ALT, Keys.CONTROL, Keys.ALT)):
        release_second = second if release_first == first else first
        ActionChains(page.driver).key_down(first).key_down(second).key_up(release_first).key_up(
            release_second).perform()
        expect(page.focused() == "Command5", f"a chord of Alt selected {page.focused()!r}")
    print("ok: F10 and Alt alone select the menu bar, Shift+Alt, Alt+Shift and Ctrl+Alt never do; Down and "
          "Enter open a menu, Escape leaves it")


def tab_leaves_after_the_last(page):
    page.driver.execute_script("document.getElementById('Command41').focus()")
    page.keys(Keys.TAB)
    left = page.driver.execute_script("return document.activeElement === document.body || !document.hasFocus()")
    expect(left, f"Tab after COLOR went to {page.focused()!r} instead of the browser's own turn")
    print("ok: Tab after the last control leaves the page, as on any page")


def accessibility(page):
    tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    names = {}
    for node in tree:
        role = node.get("role", {}).get("value")
        name = node.get("name", {}).get("value")
        if role and name:
            names.setdefault(role, set()).add(name)
    buttons = names.get("button", set())
    for letter in "ЙЦУКЕНГШЩЗХЪЯ":
        expect(letter in buttons, f"no button named {letter} in the accessibility tree: {sorted(buttons)}")
    expect(not any(name in buttons for name in ("É", "Ú", "ß")), "a key is named in Latin letters")
    expect("пробел" in buttons, "the space key has no name")
    groups = names.get("group", set())
    expect("Вы написали:" in groups, f"the composed text's frame is not named in Cyrillic: {sorted(groups)}")
    dialogs = names.get("dialog", set())
    page.click("mnuHelp")
    page.click("mnu3")
    wait_for("About", lambda: page.shown("frmAbout"))
    tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    dialogs = {n.get("name", {}).get("value") for n in tree if n.get("role", {}).get("value") == "dialog"}
    expect("About Tipor3" in dialogs, f"About is no dialog named by its title: {dialogs}")
    page.click("frmAbout_cmdOK")
    lang = page.driver.execute_script("return document.getElementById('Command1').lang")
    expect(lang == "ru", f"the keys are not marked as Russian: {lang!r}")
    print("ok: the accessibility tree names the keys, frames and windows in Cyrillic and by their titles")


def phone(page):
    """A phone narrower than the window shows all of it, scaled to its width."""
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
    try:
        page.driver.refresh()
        page.wait_until_ready()
        fits = page.driver.execute_script("""
            const w = document.getElementById('Form1').getBoundingClientRect();
            return [w.left, w.right, document.documentElement.clientWidth,
                    document.documentElement.scrollWidth, visualViewport.scale];""")
        left, right, width, scroll_width, scale = fits
        expect(left >= 0 and right <= width and scroll_width <= width and abs(scale - 360 / width) < 0.02,
               f"on a phone the window lies from {left} to {right} of {width} (scroll {scroll_width}, scale {scale})")
    finally:
        page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        page.driver.refresh()
        page.wait_until_ready()
    print("ok: on a phone's width the whole window shows, scaled to the width, nothing cut")


def centred(page):
    box = page.driver.execute_script("""
        const w = document.getElementById('Form1').getBoundingClientRect();
        return [w.left, document.documentElement.clientWidth - w.right];""")
    expect(abs(box[0] - box[1]) <= 1, f"the window is not centred across the page: {box[0]} left, {box[1]} right")
    print("ok: the window is centred across the page")


def clean_load(page):
    """No failed request, no console message of any weight, a policy and an icon."""
    logs = [entry for entry in page.driver.get_log("browser") if entry["level"] in ("SEVERE", "WARNING")]
    expect(not logs, f"the console says {logs}")
    failed = []
    for entry in page.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.loadingFailed":
            failed.append(message["params"])
        if message["method"] == "Network.responseReceived" and message["params"]["response"]["status"] >= 400:
            failed.append(message["params"]["response"]["url"])
    expect(not failed, f"failed requests: {failed}")
    policy = page.driver.execute_script(
        "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
    expect("'unsafe-inline'" not in policy and "'unsafe-eval'" not in policy and "'wasm-unsafe-eval'" in policy
           and "default-src 'none'" in policy, f"the page's policy is {policy!r}")
    icon = page.driver.execute_script("return document.querySelector('link[rel=icon]').href")
    expect(icon.startswith("data:image/png;base64,"), f"the page's icon is {icon[:40]!r}")
    print("ok: the page loads with no failed request and no console message, under a policy of its own content")


def nothing_kept_and_one_origin(page):
    kept = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const found = {cookies: document.cookie, local: localStorage.length, session: sessionStorage.length};
        indexedDB.databases().then(dbs => { found.databases = dbs.length; done(found); });""")
    expect(kept == {"cookies": "", "local": 0, "session": 0, "databases": 0}, f"the page kept {kept}")
    urls = []
    for entry in page.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if (message["method"] == "Network.requestWillBeSent"
                and message["params"].get("documentURL", "").startswith(page.site.origin + "/")):
            urls.append(message["params"]["request"]["url"])
    foreign = [u for u in urls if not (u.startswith(page.site.origin + "/") or u.startswith("data:"))]
    expect(urls and not foreign, f"requests to another origin: {foreign}")
    print(f"ok: nothing is kept, and all {len(urls)} requests stay on the page's origin or in the page")


def served(site):
    with tempfile.TemporaryDirectory() as profile:
        page = chromium_page(site, profile)
        try:
            clean_load(page)
            for test in (compose_and_title, live_region, clean, panels, menus, secondary_windows, menu_keyboard,
                         tab_leaves_after_the_last, accessibility, centred, phone, nothing_kept_and_one_origin):
                test(page)
        finally:
            page.driver.quit()


def from_a_file(folder):
    """Opened as a file, as a double-click does, from a copy of the page alone."""
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as elsewhere:
        copy = os.path.join(elsewhere, "tipor3.html")
        with open(os.path.join(folder, "index.html"), "rb") as f, open(copy, "wb") as out:
            out.write(f.read())
        page = chromium_page(None, profile, url="file://" + copy)
        try:
            page.click("Command1")
            page.click("Command20")
            wait_for("the title after Й and Ж", lambda: page.title() == "q;")
            readable = page.driver.execute_script("return document.fonts.check('27px Zanesennyj', 'Й')")
            expect(readable, "the display font is not loaded from the file")
            logs = [e for e in page.driver.get_log("browser") if e["level"] == "SEVERE"]
            expect(not logs, f"opened as a file, the console says {logs}")
        finally:
            page.driver.quit()
    print("ok: a copy of the page opened as a file works, with its font")


def unsupported(site):
    """Without JavaScript, and without WebAssembly, the keyboard shows with one sentence why it cannot work."""
    with tempfile.TemporaryDirectory() as profile:
        page = chromium_page(site, profile, url="about:blank", ready=False, flags=["--js-flags=--jitless"])
        try:
            page.driver.get(site.origin + "/")
            wait_for("the sentence without WebAssembly", lambda: page.driver.execute_script(
                "return !document.getElementById('unsupported').hidden"))
            expect(page.shown("Command1") and page.text("Command1") == "Й", "without WebAssembly the keys are gone")
        finally:
            page.driver.quit()
    with tempfile.TemporaryDirectory() as profile:
        page = chromium_page(site, profile, url="about:blank", ready=False)
        try:
            page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
            page.driver.get(site.origin + "/")
            sentence = page.driver.execute_cdp_cmd("Runtime.evaluate", {
                "expression": "document.querySelector('noscript') && document.body.innerText", "returnByValue": True})
            text = sentence.get("result", {}).get("value") or ""
            expect("needs JavaScript and WebAssembly" in text and "Й" in text,
                   f"without JavaScript the page reads {text[:200]!r}")
        finally:
            page.driver.quit()
    print("ok: without WebAssembly and without JavaScript the keyboard shows, with one sentence saying why it "
          "cannot work")


def early_click(folder):
    """A click on a key before the page's code has arrived takes effect once it has."""
    with open(os.path.join(folder, "index.html"), "rb") as f:
        page_bytes = f.read()
    cut = page_bytes.index(b'<script id="program"')
    go_on = threading.Event()
    site = Site(folder, hold=(cut, go_on))
    try:
        with tempfile.TemporaryDirectory() as profile:
            page = chromium_page(site, profile, url="about:blank", ready=False, load_strategy="none")
            try:
                page.driver.get(site.origin + "/")
                wait_for("the keys before the page's code", lambda: page.driver.execute_script(
                    "return !!document.getElementById('Command38') && !!window.tipor3 && !window.tipor3.ready"))
                page.click("Command38")  # Я
                expect(page.title() != "z", "the page's code ran before it arrived")
                go_on.set()
                wait_for("the early click's effect", lambda: page.title() == "z" and page.text("Label2") == "Я", 20)
            finally:
                go_on.set()
                page.driver.quit()
    finally:
        site.close()
    print("ok: a click made before the page's code was ready is not lost")


def main():
    folder = sys.argv[1]
    site = Site(folder)
    try:
        served(site)
        from_a_file(folder)
        unsupported(site)
        early_click(folder)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        site.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
