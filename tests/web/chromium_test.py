#!/usr/bin/python3
"""The page in headless Chromium, driven from outside through WebDriver with
real input events, as a user would: keys compose and re-title, CLEAN, both
panels and the colour input, the menus and their keyboard use, the usage-help
window and About with their cycles, the Tab order, the accessibility tree's
names, no request to another origin and nothing stored.

    chromium_test.py SITE-FOLDER
"""

import json
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_harness import Failure, Site, chromium_flags, expect, wait_for

# The order Tab takes through the keys, then CLEAN and COLOR.
KEY_TAB_ORDER = ([f"Command{n}" for n in range(1, 14)] + [f"Command{n}" for n in range(19, 39)]
                 + [f"Command{n}" for n in range(14, 19)])


class Page:
    def __init__(self, site, profile):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in chromium_flags(profile):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.site = site
        self.driver.get(site.origin + "/")
        wait_for("the keys on the page", lambda: self.driver.find_element(By.ID, "Command1"))

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def click(self, id_):
        """A real click, pointer moved onto the element's middle and pressed."""
        ActionChains(self.driver).move_to_element(self.element(id_)).click().perform()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def alt_alone(self):
        ActionChains(self.driver).key_down(Keys.ALT).key_up(Keys.ALT).perform()

    def text(self, id_):
        return self.driver.execute_script("return document.getElementById(arguments[0]).textContent", id_)

    def shown(self, id_):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); return !!e && e.getClientRects().length > 0", id_)

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def title(self):
        return self.driver.title

    def background(self, id_):
        return self.driver.execute_script(
            "return getComputedStyle(document.getElementById(arguments[0])).backgroundColor", id_)

    def on_top(self, x_id):
        """The ids of the element the user sees at the middle of X_ID's place and of its parents."""
        return self.driver.execute_script("""
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            const ids = [];
            for (let e = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2); e; e = e.parentElement)
                if (e.id) ids.push(e.id);
            return ids;""", x_id)


def compose_and_title(page):
    expect(page.title() == "tIPOR 3.0 BY MIRNEL", f"the page starts titled {page.title()!r}")
    expect(page.focused() == "Command1", f"the focus starts on {page.focused()!r}, not Й")
    page.click("Command1")   # Й
    wait_for("the title after Й", lambda: page.title() == "q")
    page.click("Command14")  # the space key
    wait_for("the keystrokes after the space key", lambda: page.text("Label3") == "q  ")
    page.click("Command38")  # Я
    wait_for("the keystrokes after Я", lambda: page.text("Label3") == "q  z")
    expect(page.text("Label2") == "Й Я", f"the composed text reads {page.text('Label2')!r}")
    expect(page.title().replace(" ", "") == "qz", f"the title reads {page.title()!r}")
    page.click("Command20")  # Ж
    page.click("Command29")  # the full stop
    wait_for("the keystrokes after Ж and the full stop", lambda: page.text("Label3") == "q  z;/")
    print("ok: keys compose Cyrillic and the keystrokes, two spaces for the space key, and re-title the page")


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
    print("ok: COLOR shows the panel, the colour input sets background and sample, ЗАКРЫТЬ hides the panel")


def menus(page):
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
    page.click("Command1")
    page.click("mnuMMN")
    page.click("mnu6")  # Clean
    wait_for("the texts after Clean", lambda: page.text("Label3") == "")
    print("ok: the menus' items open both panels (colour over font help) and Clean clears")


def secondary_windows(page):
    page.click("mnuHelp")
    page.click("mnu2")  # Proga
    wait_for("the usage-help window", lambda: page.shown("Form2"))
    expect("Вот и всЕ!" in page.text("Label6"), "the usage-help text is not shown in Cyrillic")
    expect(page.focused() == "usageHelpOk", f"the usage-help window opened with the focus on {page.focused()!r}")
    page.driver.execute_script("document.getElementById('Form2').marker = 1")
    page.click("usageHelpOk")
    wait_for("the usage-help window hidden", lambda: not page.shown("Form2"))
    page.click("mnuHelp")
    page.click("mnu2")
    wait_for("the usage-help window again", lambda: page.shown("Form2"))
    expect(page.driver.execute_script("return document.getElementById('Form2').marker") == 1,
           "OK and Proga made a new usage-help window")
    page.driver.find_element(By.CSS_SELECTOR, "#Form2 .close").click()
    wait_for("the usage-help window gone", lambda: not page.shown("Form2"))
    page.click("mnuHelp")
    page.click("mnu2")
    wait_for("a new usage-help window", lambda: page.shown("Form2"))
    expect(page.driver.execute_script("return document.getElementById('Form2').marker") is None,
           "the close box only hid the usage-help window")
    page.driver.find_element(By.CSS_SELECTOR, "#Form2 .close").click()
    print("ok: Proga shows the usage-help window, OK hides it for the next Proga, its close box destroys it")

    for _ in range(2):
        page.click("mnuHelp")
        page.click("mnu3")  # About
    wait_for("the About dialog", lambda: page.shown("frmAbout"))
    count = page.driver.execute_script("return document.querySelectorAll('#frmAbout').length")
    expect(count == 1, f"About twice made {count} dialogs")
    expect(page.text("lblTitle") == "Tipor3" and page.text("lblVersion") == "Version 3.0.0",
           f"About reads {page.text('lblTitle')!r}, {page.text('lblVersion')!r}")
    expect(page.text("lblDescription") == "Проект для наших эммигрантов.", "About's description is not in Cyrillic")
    place = page.driver.execute_script(
        "const r = document.querySelector('#frmAbout .client').getBoundingClientRect(); return [r.left, r.top]")
    expect([round(v) for v in place] == [156, 129], f"About's client area opened at {place}, not 156, 129")
    expect(page.focused() == "cmdOK", f"About opened with the focus on {page.focused()!r}")
    page.keys(Keys.ESCAPE)
    expect(page.shown("frmAbout"), "Escape closed About")
    page.keys(Keys.ENTER)
    wait_for("About closed by Enter", lambda: not page.shown("frmAbout"))
    page.click("mnuHelp")
    page.click("mnu3")
    wait_for("About again", lambda: page.shown("frmAbout"))
    page.click("cmdOK")
    wait_for("About destroyed by OK", lambda: page.driver.execute_script(
        "return document.getElementById('frmAbout') === null"))
    print("ok: About opens once at its place with its title, version and Cyrillic description; Enter and OK destroy it")


def tab_order(page):
    page.driver.execute_script("document.getElementById('Command1').focus()")
    seen = [page.focused()]
    for _ in range(len(KEY_TAB_ORDER) + 1):
        page.keys(Keys.TAB)
        seen.append(page.focused())
    expected = KEY_TAB_ORDER + ["Command40", "Command41"]
    expect(seen == expected, f"Tab went {seen}, not {expected}")
    page.keys(Keys.ENTER)  # COLOR, clicked by the keyboard
    wait_for("the colour panel from the keyboard", lambda: page.shown("Frame3"))
    page.keys(Keys.TAB)
    expect(page.focused() == "Command39", f"after COLOR, Tab went to {page.focused()!r}")
    page.keys(Keys.TAB)
    expect(page.focused() == "Command42", f"after ИЗМЕНИТЬ, Tab went to {page.focused()!r}")
    page.keys(Keys.SPACE)
    wait_for("the colour panel closed from the keyboard", lambda: not page.shown("Frame3"))
    print("ok: Tab runs through the keys in their order, then CLEAN, COLOR and the open panel's buttons")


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
    print("ok: F10 and Alt alone select the menu bar, Down and Enter open a menu, Escape leaves it")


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
    langs = page.driver.execute_script("return document.getElementById('Command1').lang")
    expect(langs == "ru", f"the keys are not marked as Russian: {langs!r}")
    print("ok: the accessibility tree names the keys and frames in Cyrillic, and the keys are marked Russian")


def nothing_kept_and_one_origin(page):
    kept = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const found = {cookies: document.cookie, local: localStorage.length, session: sessionStorage.length};
        indexedDB.databases().then(dbs => { found.databases = dbs.length; done(found); });""")
    expect(kept == {"cookies": "", "local": 0, "session": 0, "databases": 0}, f"the page kept {kept}")
    urls = []
    for entry in page.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        # The page's own requests: those of its document, not the browser's own pages.
        if (message["method"] == "Network.requestWillBeSent"
                and message["params"].get("documentURL", "").startswith(page.site.origin + "/")):
            urls.append(message["params"]["request"]["url"])
    foreign = [u for u in urls if not (u.startswith(page.site.origin + "/") or u.startswith("data:"))]
    expect(urls and not foreign, f"requests to another origin: {foreign}")
    print(f"ok: nothing is kept (no cookie, storage or database), and all {len(urls)} requests stay on the page's origin")


def main():
    site = Site(sys.argv[1])
    with tempfile.TemporaryDirectory() as profile:
        page = Page(site, profile)
        try:
            for test in (compose_and_title, clean, panels, menus, secondary_windows, tab_order, menu_keyboard,
                         accessibility, nothing_kept_and_one_origin):
                test(page)
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        finally:
            page.driver.quit()
            site.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
