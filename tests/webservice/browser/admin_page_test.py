#!/usr/bin/python3
"""The live-operations page in a real headless Chromium against a standalone service.

Logs in (after a refused wrong password), adds an event and switches it on, sees the next
connection (and a headless game started then) carry it, saves ad settings and sees them in the next connection reply, is refused a
change without the CSRF token, checks the overview's charts are drawn, and logs out.
Exits 77 (skipped) when chromium, chromedriver or python3-selenium is missing.
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request
import zlib

SKIP = 77
GAME = "skatepark"  # the shipped game's id
USER, PASSWORD = "studio", "browser test secret"

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support import expected_conditions as seen
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("SKIP: python3-selenium is not installed")
    sys.exit(SKIP)


def request(origin, method, path, body=None):
    data = None if body is None else json.dumps(body).encode()
    req = urllib.request.Request(origin + path, data=data, method=method,
                                 headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(req, timeout=10) as reply:
            return reply.status, json.loads(reply.read() or b"{}")
    except urllib.error.HTTPError as error:
        return error.code, json.loads(error.read() or b"{}")


def connect(origin):
    status, reply = request(origin, "POST", "/api/public/connection/new", {"gameId": GAME})
    assert status == 200, (status, reply)
    return reply


def seed(origin):
    """A few players with devices and ad views, so every chart has something to draw."""
    for i, os_name in enumerate(["Debian GNU/Linux 12", "Debian GNU/Linux 12", "Windows 11"]):
        connection = connect(origin)["connectionId"]
        base = "/api/public/connection/" + connection
        request(origin, "POST", base + "/device",
                {"device": {"operatingSystem": os_name, "memory": 4096, "uniqueId": "d%d" % i},
                 "connectionId": connection})
        request(origin, "POST", base + "/ping", {"pingData": {}})
        for kind in ["banner", "rewarded", "interstitial"][: i + 1]:
            request(origin, "GET", "/api/public/viewad/%s/Android_%s/%s" % (connection, kind, kind))


def png_pixels(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", data[pos + 8:pos + 21])
        elif kind == b"IDAT":
            chunks.append(data[pos + 8:pos + 8 + length])
        pos += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), header
    channels = 4 if colour == 6 else 3
    raw, stride, rows, previous = zlib.decompress(b"".join(chunks)), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1: line[x] = (line[x] + left) & 255
            elif kind == 2: line[x] = (line[x] + up) & 255
            elif kind == 3: line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def count_colour(path, rgb, tolerance=12):
    width, _, channels, rows = png_pixels(path)
    return sum(1 for row in rows for x in range(0, width * channels, channels)
               if all(abs(row[x + i] - rgb[i]) <= tolerance for i in range(3)))


def game_sees_winter(game, origin, folder):
    """A headless game pointed at the service: its connection reply lists the switched-on event."""
    run = subprocess.run([game, "--headless", "--seconds", "20", "--data-dir", os.path.join(folder, "game"),
                          "--service-url", origin + "/api/"], capture_output=True, text=True, timeout=60,
                         env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    replies = [line for line in run.stdout.splitlines() if "connection/new]] Request Response:" in line]
    assert replies and '{"EventIdentifier":"winter"}' in replies[0], run.stdout[-2000:]


def start_service(binary, folder):
    env = dict(os.environ, FERNIX_ADMIN_USER=USER, FERNIX_ADMIN_PASSWORD=PASSWORD)
    service = subprocess.Popen([binary, "--listen", "127.0.0.1:0", "--db", "sqlite:" + os.path.join(folder, "s.db"),
                                "--game", GAME], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, text=True)
    line = service.stdout.readline()
    assert "listening on " in line, line
    return service, line.split("listening on ")[1].split("/api/")[0]


def browser(folder):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ["--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", "--window-size=1280,1400",
                 "--user-data-dir=" + os.path.join(folder, "profile")]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(executable_path=shutil.which("chromedriver")),
                            options=options)


def run(origin, driver, screenshot, game, folder):
    wait = WebDriverWait(driver, 10)
    driver.get(origin + "/admin/")
    wait.until(seen.visibility_of_element_located((By.ID, "login")))

    driver.find_element(By.ID, "login-user").send_keys(USER)
    driver.find_element(By.ID, "login-password").send_keys("wrong")
    driver.find_element(By.CSS_SELECTOR, "#login button").click()
    wait.until(seen.text_to_be_present_in_element((By.ID, "login-error"), "wrong user name or password"))
    assert not driver.find_element(By.ID, "dashboard").is_displayed()

    driver.find_element(By.ID, "login-password").clear()
    driver.find_element(By.ID, "login-password").send_keys(PASSWORD)
    driver.find_element(By.CSS_SELECTOR, "#login button").click()
    wait.until(seen.visibility_of_element_located((By.ID, "dashboard")))
    assert not driver.find_element(By.ID, "login").is_displayed()
    cookie = driver.get_cookie("fernix_admin_session")
    assert cookie and cookie["httpOnly"] and cookie["sameSite"] == "Strict", cookie

    driver.find_element(By.ID, "event-identifier").send_keys("winter")
    driver.find_element(By.CSS_SELECTOR, "#new-event button").click()
    row = '#events tr[data-event="winter"]'
    wait.until(seen.text_to_be_present_in_element((By.CSS_SELECTOR, row + " td:nth-child(2)"), "off"))
    assert connect(origin)["gameData"]["activeEvents"] == []
    driver.find_element(By.CSS_SELECTOR, row + " button.secondary").click()
    wait.until(seen.text_to_be_present_in_element((By.CSS_SELECTOR, row + " td:nth-child(2)"), "on"))
    assert connect(origin)["gameData"]["activeEvents"] == [{"EventIdentifier": "winter"}]
    if game:
        game_sees_winter(game, origin, folder)

    # The same change from the page's origin without the CSRF token is refused.
    status = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        fetch('/api/admin/games/%s/events/winter', {method: 'PUT', headers: {'Content-Type': 'application/json'},
              body: JSON.stringify({active: false})}).then(r => done(r.status));""" % GAME)
    assert status == 403, status
    assert connect(origin)["gameData"]["activeEvents"] == [{"EventIdentifier": "winter"}]

    editor = driver.find_element(By.ID, "adsettings")
    editor.clear()
    editor.send_keys('{"unityAds": {"colour": "red"}}')
    driver.find_element(By.ID, "save-adsettings").click()
    wait.until(seen.text_to_be_present_in_element((By.ID, "adsettings-error"), "unknown member adsettings.unityAds.colour"))
    editor.clear()
    editor.send_keys('{"unityAds": {"rewarded": "rewardedVideo2"}}')
    driver.find_element(By.ID, "save-adsettings").click()
    wait.until(seen.text_to_be_present_in_element((By.ID, "adsettings-status"), "Saved."))
    assert connect(origin)["gameData"]["adsettings"] == {"unityAds": {"rewarded": "rewardedVideo2"}}

    driver.refresh()
    wait.until(seen.visibility_of_element_located((By.ID, "dashboard")))
    wait.until(lambda d: d.find_element(By.ID, "active-players").text not in ("", "–"))
    assert int(driver.find_element(By.ID, "active-players").text) >= 3
    painted = driver.execute_script("""
        return ['chart-connections', 'chart-devices', 'chart-adviews'].map(id => {
          const c = document.getElementById(id), pixels = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
          let n = 0; for (let i = 3; i < pixels.length; i += 4) if (pixels[i] > 0) n++;
          return n; });""")
    assert all(n > 1000 for n in painted), painted
    driver.save_screenshot(screenshot)
    # The connections bars and the first slice of the devices chart are drawn in the page's blue.
    assert count_colour(screenshot, (0x25, 0x63, 0xeb)) > 2000, "no chart colour in " + screenshot

    driver.find_element(By.ID, "logout").click()
    wait.until(seen.visibility_of_element_located((By.ID, "login")))
    driver.refresh()
    wait.until(seen.visibility_of_element_located((By.ID, "login")))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", required=True)
    parser.add_argument("--screenshot", required=True)
    parser.add_argument("--game", help="a game binary that connects once the event is on")
    args = parser.parse_args()
    missing = [name for name in ("chromium", "chromedriver") if not shutil.which(name)]
    if missing:
        print("SKIP: not installed: " + ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        service, origin = start_service(args.service, folder)
        driver = None
        try:
            seed(origin)
            driver = browser(folder)
            run(origin, driver, args.screenshot, args.game, folder)
        finally:
            if driver:
                driver.quit()
            service.terminate()
            service.wait(10)
    print("live-operations page works; screenshot in " + args.screenshot)
    return 0


if __name__ == "__main__":
    sys.exit(main())
