// Before the page's program runs: a click on a button waits for it, and a
// browser that cannot run it says so instead of leaving the keys dead.
(function () {
    var early = [];
    window.tipor3 = {early: early, ready: false};
    function unsupported() {
        if (!window.tipor3.ready)
            document.getElementById("unsupported").hidden = false;
    }
    if (typeof WebAssembly !== "object") {
        unsupported();
        return;
    }
    addEventListener("error", unsupported);
    addEventListener("unhandledrejection", unsupported);
    document.addEventListener("click", function (event) {
        var button = event.target.closest && event.target.closest("button");
        if (!window.tipor3.ready && button && button.id)
            early.push(button.id);
    }, true);
})();
