#!/usr/bin/python3
"""The desktop windows and the page show the same description: for every
control, its name, its place in its window's client area, its spoken name
and its place in the Tab order, with the panels shut and with both open,
read from the running Qt windows (offscreen) and from the page in
Chromium, compared with each other and with the layout.

    renderers_test.py SITE DESCRIBE-LAYOUT DESCRIBE-WINDOWS
"""

import json
import subprocess
import sys
import tempfile

from selenium.webdriver.common.keys import Keys

from page_harness import Failure, Site, chromium_page, expect, wait_for

STATES = ("closed", "panels")


def lines(command):
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in output.splitlines() if line.strip()]


def layout(describe_layout):
    """What the layout says, for each state: a panel's controls show only with the panels open (the
    main window's only), and Tab stops at the controls shown, in the layout's order."""
    said = lines([describe_layout])
    result = {}
    for state in STATES:
        for window in dict.fromkeys(entry["window"] for entry in said):
            shown = [e for e in said if e["window"] == window and (state == "panels" or e["panel"] is None)]
            if state == "panels" and all(e["panel"] is None for e in shown):
                continue
            stops = sorted((e for e in shown if e["tab"] >= 0), key=lambda e: e["tab"])
            for entry in shown:
                tab = stops.index(entry) if entry in stops else -1
                result[(state, window, entry["name"])] = {**entry, "tab": tab}
    return result


def desktop(describe_windows):
    return {(e["state"], e["window"], e["name"]): e for e in lines([describe_windows])}


def page_state(page, state, window, ids, first_stop):
    """Each control's box in its window's client area, its accessible name and its Tab stop on the page."""
    client = window + "Client"
    found = page.driver.execute_script("""
        const client = document.getElementById(arguments[0]).getBoundingClientRect();
        const out = {};
        for (const [name, id] of Object.entries(arguments[1])) {
            const e = document.getElementById(id);
            if (!e || e.getClientRects().length === 0) continue;
            const r = e.getBoundingClientRect();
            out[name] = {id: id, box: [r.left - client.left, r.top - client.top, r.width, r.height].map(Math.round)};
        }
        return out;""", client, ids)
    tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    names_by_node = {}
    for node in tree:
        if "backendDOMNodeId" in node:
            names_by_node[node["backendDOMNodeId"]] = node.get("name", {}).get("value", "")
    document = page.driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1})
    for name, entry in found.items():
        node = page.driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                                                  "selector": "#" + entry["id"]})
        described = page.driver.execute_cdp_cmd("DOM.describeNode", {"nodeId": node["nodeId"]})
        entry["spoken"] = names_by_node.get(described["node"]["backendNodeId"], "")
    # The Tab order as the keyboard walks it from the window's first stop.
    first = next(entry["id"] for name, entry in found.items() if name == first_stop)
    page.driver.execute_script("document.getElementById(arguments[0]).focus()", first)
    order = [page.focused()]
    for _ in range(60):
        page.keys(Keys.TAB)
        focused = page.focused()
        if not focused or focused == first or focused in order:
            break
        order.append(focused)
    by_id = {entry["id"]: name for name, entry in found.items()}
    for name, entry in found.items():
        entry["tab"] = order.index(entry["id"]) if entry["id"] in order else -1
    stray = [i for i in order if i not in by_id]
    expect(not stray, f"{window} {state}: Tab stops at {stray}, which the layout does not name")
    return {(state, window, name): entry for name, entry in found.items()}


def compare(what, expected, seen, named_only):
    problems = []
    for key, want in sorted(expected.items()):
        got = seen.get(key)
        if got is None:
            problems.append(f"{what}: {key} is missing")
            continue
        if list(got["box"]) != list(want["box"]):
            problems.append(f"{what}: {key} lies at {got['box']}, not {want['box']}")
        if got["tab"] != want["tab"]:
            problems.append(f"{what}: {key} is Tab stop {got['tab']}, not {want['tab']}")
        if want["spoken"] is not None and got["spoken"] != want["spoken"]:
            problems.append(f"{what}: {key} is spoken {got['spoken']!r}, not {want['spoken']!r}")
    extra = sorted(set(seen) - set(expected))
    if extra and not named_only:
        problems.append(f"{what}: shows what the layout does not: {extra}")
    return problems


def main():
    site_folder, describe_layout, describe_windows = sys.argv[1:4]
    expected = layout(describe_layout)
    problems = compare("desktop", expected, desktop(describe_windows), False)

    site = Site(site_folder)
    with tempfile.TemporaryDirectory() as profile:
        page = chromium_page(site, profile)
        try:
            seen = {}
            for window in ("Form1", "Form2", "frmAbout"):
                ids = {key[2]: (key[2] if window == "Form1" else f"{window}_{key[2]}")
                       for key in expected if key[1] == window}
                first = next(key[2] for key, entry in expected.items() if key[1] == window and entry["tab"] == 0)
                if window == "Form1":
                    seen.update(page_state(page, "closed", window, ids, first))
                    page.click("Command41")  # COLOR
                    page.click("mnuHelp")
                    page.click("mnu1")  # What a...?
                    wait_for("both panels", lambda: page.shown("Frame3") and page.shown("Frame4"))
                    seen.update(page_state(page, "panels", window, ids, first))
                else:
                    page.click("mnuHelp")
                    page.click("mnu2" if window == "Form2" else "mnu3")
                    wait_for(f"{window} open", lambda: page.shown(window))
                    seen.update(page_state(page, "closed", window, ids, first))
            problems += compare("page", expected, seen, False)
        except Failure as failure:
            problems.append(str(failure))
        finally:
            page.driver.quit()
            site.close()
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    if not problems:
        print(f"ok: the desktop and the page show the layout's {len(expected)} controls alike: places, "
              "spoken names and Tab order, panels shut and open")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
